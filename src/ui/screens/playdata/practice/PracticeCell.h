#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace kemu::ui {

/// A row or a cell of a practice analysis: a target with one or two figures over a shaded background.
struct PracticeCell
{
    Q_GADGET
    Q_PROPERTY(QString target MEMBER Target CONSTANT)
    Q_PROPERTY(QString value MEMBER Value CONSTANT)
    Q_PROPERTY(QString detail MEMBER Detail CONSTANT)
    Q_PROPERTY(QColor background MEMBER Background CONSTANT)
    Q_PROPERTY(bool highlighted MEMBER Highlighted CONSTANT)
    Q_PROPERTY(QColor highlightColor MEMBER HighlightColor CONSTANT)
    Q_PROPERTY(bool shown MEMBER Shown CONSTANT)
    Q_PROPERTY(QColor ink MEMBER Ink CONSTANT)
    Q_PROPERTY(QColor chip MEMBER Chip CONSTANT)

public:
    QString Target;
    QString Value;
    QString Detail;
    QColor Background;
    /// The texts take `HighlightColor` in place of their own.
    bool Highlighted = false;
    QColor HighlightColor;
    /// A row without data stays in its place, with nothing on it.
    bool Shown = true;
    /// The colour of the texts: the highlight, or what reads best on the background. Set by the screen.
    QColor Ink;
    /// A band under the texts where the highlight would not read on the background, else transparent. Set by
    /// the screen.
    QColor Chip{0, 0, 0, 0};

    bool operator==(const PracticeCell&) const = default;
};

} // namespace kemu::ui
