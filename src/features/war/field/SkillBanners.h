// The brush-stroke banners that name a skill over its caster.
#pragma once

#include "display/MovieClip.h"
#include "ui/layout/UI.h"

#include <deque>
#include <map>

namespace vaq {

class SkillBanner : public Sprite {
protected:
    SkillBanner(const Rect& textBox, double fontSize);

    /// A run that is under way goes on, in the new place and with the new text.
    void show(Point caster, const std::string& text);
    /// Makes the text's picture now, as it will be drawn once the banner is in `parent`.
    void prepare(const std::string& text, const Node& parent);

    Ref<MovieClip> clip_;

private:
    /// One field a text, each kept with its picture, since a name comes back often in a fight.
    const Ref<TextField>& textFor(const std::string& text);

    const Rect textBox_;
    const double fontSize_;
    std::map<std::string, Ref<TextField>> texts_;
};

/// The one banner of ordinary skills.
class fontFootWall : public SkillBanner {
public:
    fontFootWall();

    static Ref<fontFootWall> Instance();
    static void playSkillName(double x, double y, const std::string& name, Sprite& parent);
    /// Laying out and rasterising a name takes about a frame's budget for texts: a fight does it for its skills while
    /// it loads (`SkillNamesAhead`).
    static void prepareSkillName(const std::string& name, const Node& parent);
    /// The next use makes a new one.
    static void Dispose();

private:
    static inline Ref<fontFootWall> instance_;
};

/// Makes the names of ordinary skills ahead of their first show, as the loading screen that it is in is drawn: one a
/// frame, and only while the frame has time for texts, so that they share the time that its other texts have. They
/// begin once the loading screen's cover is in: until then the screen beneath is drawn too, and those frames cost most.
class SkillNamesAhead : public Node {
public:
    /// As they will be drawn once the banner is in `scene`.
    SkillNamesAhead(std::deque<std::string> names, const Node& scene, Ref<Texture> cover);
    bool isDone() const { return names_.empty(); }
    Rect boundsUnder(const Matrix& matrix) const override { return matrix.mapRect({}); }

protected:
    void draw(Painter& painter) override;

private:
    std::deque<std::string> names_;
    Weak<const Node> scene_;
    Ref<Texture> cover_;
};

/// For opening skills and the substitute skill: made for one showing, after which it leaves.
class BuffSkillFont : public SkillBanner {
public:
    /// Stands for the substitute skill's name.
    static constexpr const char* kSubstitute = "lidaitaojiang";

    BuffSkillFont();
    void ShowFont(double x, double y, const std::string& name);
};

} // namespace vaq
