// Loaders of pictures and lists of files. Each always calls back; what cannot be read comes as null.
#pragma once

#include "display/Texture.h"

#include <map>
#include <vector>

namespace vaq {

class ImageLoader : public Object {
public:
    using Done = std::function<void(const Ref<Texture>& content)>;

    /// A later load replaces the path and the callback of the one before.
    void load(const std::string& path, Done callBack);

private:
    int latest_ = 0;
};

/// Loads a list of files side by side, and calls back once all have come. A later load replaces an earlier one.
class SequenceLoader : public Object {
public:
    struct Content {
        Ref<Texture> picture;
        std::optional<std::string> bytes;

        /// The picture, or one made from the bytes of a compressed texture file.
        Ref<Texture> texture(const std::string& path) const;
        /// The same, moving the bytes into the texture rather than copying them: the content is left without them.
        Ref<Texture> takeTexture(const std::string& path);
    };
    /// By path as listed, without the prefix; kept from one load to the next.
    using Results = std::map<std::string, Content>;
    /// The results may be taken from.
    using Done = std::function<void(Results&)>;

    /// An empty list calls back at once.
    void load(std::vector<std::string> urlArray, Done callback, std::string prefix = "");

protected:
    enum class Kind { Picture, Bytes, Unknown };
    virtual Kind kindOf(const std::string& path) const = 0;

private:
    void start(int round, const std::string& path);
    void keep(int round, const std::string& path, Content content);

    std::vector<std::string> paths_;
    size_t waiting_ = 0;
    int round_ = 0;
    std::string prefix_;
    Done callback_;
    Results results_;
};

class LoaderLite : public SequenceLoader {
    Kind kindOf(const std::string&) const override { return Kind::Picture; }
};

class FileLoadLite : public SequenceLoader {
    Kind kindOf(const std::string&) const override { return Kind::Bytes; }
};

/// Goes by the ending: ".png" is a picture, ".xml" and ".atf" are bytes.
class MixLoadLite : public SequenceLoader {
    Kind kindOf(const std::string& path) const override;
};

/// Where a page or font picture, always named ".png", is read from.
std::string pageLocation(const std::string& pngPath, bool usePng);
/// "atfETC/" and its like, by Config::atfType; empty for an unknown type.
std::string textureFolder();

/// Tells the player that a file of the pack cannot be read. Before a message box can be shown that ends the run.
void reportUnreadable(const std::string& path);
/// Runs `next` once the player has dismissed every box of reportUnreadable that is open, or in the next turn when none
/// is.
void afterUnreadableSaid(Callback next);
/// The file that reportUnreadable named last; empty before any.
const std::string& lastUnreadable();

} // namespace vaq
