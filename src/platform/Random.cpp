/*
 * Draws random numbers through the process's replaceable source. Both ranges scale one unit draw;
 * seeding swaps in a new source with a known seed, while the default source takes its seed from
 * the system generator.
 */
#include "platform/Random.h"

#include "platform/ProcessState.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace kemu {

namespace {

class SeededSource final : public IRandomSource
{
public:
    explicit SeededSource(quint32 seed) : _generator(seed) {}

    double NextUnit() override
    {
        return _generator.generate() / static_cast<double>(QRandomGenerator::max());
    }

private:
    QRandomGenerator _generator;
};

} // namespace

std::shared_ptr<IRandomSource> IRandomSource::CreateDefault()
{
    return std::make_shared<SeededSource>(QRandomGenerator::system()->generate());
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, static_cast<float>(Service<IRandomSource>::Get().NextUnit()));
}

int Random::Range(int min, int max)
{
    if (min == max)
        return min;
    // Widened first, since the distance between two ints can overflow an int.
    const qint64 count = std::abs(qint64{max} - min);
    const auto drawn =
        static_cast<qint64>(Service<IRandomSource>::Get().NextUnit() * static_cast<double>(count));
    // A unit draw of exactly 1 would land on the excluded bound. Range(5, 2) has count 3, so steps
    // is 0 to 2 and the result 5, 4 or 3.
    const qint64 steps = std::min(drawn, count - 1);
    return static_cast<int>(min < max ? min + steps : min - steps);
}

void Random::Seed(unsigned seed)
{
    Service<IRandomSource>::Provide(std::make_shared<SeededSource>(seed));
}

} // namespace kemu
