#pragma once

#include <QString>

#include <functional>
#include <string_view>

namespace kemu::graphql {

/// The identity of one server operation; "graphql/APIName.h" has them all. Two identities are the
/// same when their names are.
class API
{
public:
    /// The name that is posted as "operationName" and that addresses the query document.
    QString Name() const { return QString::fromUtf8(_name.data(), std::ssize(_name)); }
    std::size_t GetHashCode() const { return std::hash<std::string_view>()(_name); }

    constexpr bool operator==(const API&) const = default;

protected:
    constexpr explicit API(std::string_view name) : _name(name) {}

private:
    std::string_view _name;
};

} // namespace kemu::graphql

template <>
struct std::hash<kemu::graphql::API>
{
    std::size_t operator()(const kemu::graphql::API& api) const { return api.GetHashCode(); }
};
