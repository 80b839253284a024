// Builds the groups of a layout file (.ui). A group's parts are made when first needed; a part whose source is
// missing is skipped and reported then.
#pragma once

#include "base/Xml.h"
#include "ui/layout/TextureAtlasUI.h"
#include "ui/layout/UIGroup.h"

namespace vaq {

/// What the groups of one file are made from; shared by the file and by every group of it not yet made.
struct UISource {
    Xml atlases; ///< the file's descriptions of its pages
    Xml groups; ///< its group definitions
    Xml movieclips; ///< and its clips'
    std::map<std::string, const Xml*, std::less<>> placeable; // the first definition of each name, as placed
    std::map<std::string, const Xml*, std::less<>> clips;
    TextureAtlasUI textures;
    Hashtable<std::string, Ref<Scale9Textures>> scale9Textures;
    Ref<UIGroup> external; ///< serves the textures that this file lacks
};

/// A group still to be made, and the groups that it is placed in, which the guards against runaway nesting read.
struct UIPlan {
    std::shared_ptr<const UISource> source;
    const Xml* definition = nullptr;
    std::shared_ptr<const UIPlan> outer;
    size_t depth = 1;
    std::shared_ptr<int> partsMade; ///< over the whole tree of one instance
};

class UIParser {
public:
    /// `external` serves the textures that this file lacks.
    static Ref<UIGroup> parse(const PageTable& pages, Xml xml, const Ref<UIGroup>& external = {});
    /// For a file of one page whose atlas is its `TextureAtlas` element.
    static Ref<UIGroup> parse(const Ref<Texture>& texture, Xml xml, const Ref<UIGroup>& external = {});

    /// An instance of the definition, whose parts are made when first needed.
    static Ref<UI> instance(const std::shared_ptr<const UISource>& source, const Xml& definition);
    /// Makes the parts of a group of that plan.
    static void makeParts(UI& group, const std::shared_ptr<const UIPlan>& plan);

private:
    explicit UIParser(std::shared_ptr<const UIPlan> plan)
        : plan_(std::move(plan))
        , source_(*plan_->source)
    {
    }

    static Ref<UIGroup> finish(const std::shared_ptr<UISource>& source, Xml& xml);
    static Ref<UI> deferred(std::shared_ptr<const UIPlan> plan);
    static Ref<UITexture> findTexture(const UISource& source, const std::string& name);

    Ref<Node> buildPart(const Xml& element) const;
    Ref<Node> buildImage(const Xml& element) const;
    Ref<Node> buildSubGroup(const Xml& element) const;
    Ref<Node> buildClip(const Xml& element) const;
    bool isUnderWay(const Xml& definition) const;
    Ref<Node> skip(const std::string& source) const;

    std::shared_ptr<const UIPlan> plan_;
    const UISource& source_;
};

} // namespace vaq
