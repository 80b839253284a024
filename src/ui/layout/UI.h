// A group of a layout file: a container whose children are found by the names given there.
#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

#include <memory>

namespace vaq {

struct UIPlan;

class UI : public Sprite {
public:
    /// The group definition that it was built from.
    std::string nameUI;

    /// A copy for one more use of a template, at (0, 0) and without a name. Only what a layout can say is copied:
    /// a hidden part is visible again, a clip becomes a still image, and widgets that a screen added are left out.
    virtual Ref<UI> clone() const;

    // The commonest kinds of child; each throws when there is none.
    Ref<UI> group(std::string_view name) const { return child<UI>(name); }
    Ref<TextField> text(std::string_view name) const { return child<TextField>(name); }
    Ref<Image> image(std::string_view name) const { return child<Image>(name); }

protected:
    void makeChildren() override;

private:
    friend class UIParser;
    void defer(std::shared_ptr<const UIPlan> plan)
    {
        plan_ = std::move(plan);
        deferChildren();
    }

    // Until its parts are made (ui/layout/UIParser.cpp).
    std::shared_ptr<const UIPlan> plan_;
};

} // namespace vaq
