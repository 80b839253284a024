// Lays one picture file over the whole stage, outside the five layers.
#pragma once

#include "display/Image.h"
#include "ui/layout/Loaders.h"

namespace vaq {

class NativeDisplayManger : public Object {
public:
    void addSwf(const std::string& path);
    void removeSwf();

private:
    void onLoaded(const Ref<Texture>& content);

    Ref<ImageLoader> loader_ = make<ImageLoader>();
    Ref<Image> shown_;
};

} // namespace vaq
