// Bars that show a part of a layout's picture, in proportion to a value from 0 to 1. Above 1 they show it whole.
#pragma once

#include "ui/widgets/ClipRect.h"

namespace vaq {

/// Shows the left part.
class Progress : public ClipRect {
public:
    Progress() = default;
    explicit Progress(const Ref<Node>& display) { setBack(display); }

    /// Takes the picture's place and name in its group, and the picture as its only child.
    void setBack(const Ref<Node>& display);

    /// The shown fraction. Never less than a sliver is shown, and a fraction above 1 shows the whole picture.
    double fraction() const { return position_; }
    void setFraction(double position);
    /// `part` of `whole`; a whole of 0 gives an empty bar.
    void setFraction(double part, double whole) { setFraction(whole > 0 ? part / whole : 0); }

    void addChild(const Ref<Node>& child) override;
    void addChildAt(const Ref<Node>& child, int index) override;

protected:
    /// What `fraction` keeps of a value set.
    virtual double stored(double position) const { return position; }
    virtual Rect shownPart(const Rect& full) const;
    double shownLength(double fullLength) const;

private:
    Rect full_;
    double position_ = 0;
};

/// Shows the top part.
class VProgress : public Progress {
public:
    using Progress::Progress;

protected:
    Rect shownPart(const Rect& full) const override;
};

/// Shows the bottom part. A value below 0 is kept as 0.
class VProgressUp : public VProgress {
public:
    using VProgress::VProgress;

protected:
    double stored(double position) const override;
    Rect shownPart(const Rect& full) const override;
};

} // namespace vaq
