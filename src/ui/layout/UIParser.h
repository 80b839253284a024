// Builds the groups of a layout file (.ui). A part whose source is missing is skipped and reported.
#pragma once

#include "ui/layout/UIGroup.h"

namespace vaq {

struct Xml;

class UIParser {
public:
    /// `external` serves the textures that this file lacks.
    static Ref<UIGroup> parse(const PageTable& pages, const Xml& xml, const Ref<UIGroup>& external = {});
    /// For a file of one page whose atlas is its `TextureAtlas` element.
    static Ref<UIGroup> parse(const Ref<Texture>& texture, const Xml& xml, const Ref<UIGroup>& external = {});

private:
    UIParser(const Xml& xml, const Ref<UIGroup>& external);

    Ref<UIGroup> build();
    void readGrids();
    Ref<UI> buildGroup(const Xml& definition);
    Ref<Node> buildPart(const Xml& element);
    Ref<Node> buildImage(const Xml& element) const;
    Ref<Node> buildSubGroup(const Xml& element);
    Ref<Node> buildClip(const Xml& element) const;
    Ref<UITexture> findTexture(const std::string& name) const;
    const Xml* findDefinition(std::string_view list, const std::string& name) const;
    Ref<Node> skip(const std::string& source) const;

    const Xml& xml_;
    Ref<UIGroup> external_;
    Ref<UIGroup> result_;
    std::vector<const Xml*> building_; // the definitions under way, outermost first
    int partsBuilt_ = 0;
};

} // namespace vaq
