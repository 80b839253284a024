// The small pictures of a battle, by name. They come from the battle screens' layout, which is never shown itself.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

class WarUIManager {
public:
    static void initUI(const Ref<UI>& skin) { skin_ = skin; }

    /// An empty group name means the layout's top level. Null for a name that the layout lacks.
    static Ref<Texture> getTextureNew(const std::string& group, const std::string& image);
    static std::vector<Ref<Texture>> getOtherAtlasNew(const std::string& group, const std::vector<std::string>& names);

private:
    static inline Ref<UI> skin_;
};

/// A new image, named like its picture; one that the layout lacks shows nothing.
Ref<Image> warImage(const std::string& group, const std::string& name, Point place = {}, double scale = 1);
/// White, outlined and centred.
Ref<TextField> warText(const Rect& box, double size);

/// An image that stretches over the whole screen, wherever its container stands.
class ScreenCover : public Image {
public:
    explicit ScreenCover(Ref<Texture> texture = {});
    void cover(Ref<Texture> texture);

    /// It has covered the screen anew: what stands on it may follow.
    Signal<> fitted;

private:
    void fit();
};

} // namespace vaq
