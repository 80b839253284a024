/*
 * Turns folders of layout sources into .ui files and the texture pages that go with them.
 * addLayouts groups the XML files by folder; each folder becomes one Layout, whose constructor
 * does the translation, and addTo then packs the collected pictures and writes the lists. Parts
 * are translated by makePart and its fill methods, which on the way add textures, grids, clips and
 * nested groups to lists shared by the whole layout. The library is built before the others, since
 * their images may fall back on its textures. Errors thrown without a place get one from the
 * nearest `at`.
 */
#include "tools/pack/Layouts.h"

#include "tools/pack/Atlas.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace vaq::pack {
namespace {

constexpr const char* kEmbeddedSkin = "embed/skin";
constexpr const char* kLibrary = "library/library";
constexpr const char* kDeviceFont = "PSL-Kittithada";
constexpr double kDefaultTextSize = 30;
constexpr double kParserSizeBonus = 10; // The client adds this to a layout's font size.

// Turns a misspelt attribute into an error that lists the allowed ones. makePart resolves the
// shorthands at, cx and cy beforehand, as no list contains them.
void allowOnly(const Element& element, std::string_view names)
{
    const auto allowed = words(names);
    for (const auto& [name, value] : element.attributes) {
        if (std::ranges::find(allowed, name) == allowed.end())
            throw PackError(fmt::format("<{}> has no attribute {}; it has {}", element.tag, name, names));
    }
}

// Collects one layout while it is constructed and is only read afterwards. library_ is borrowed
// and has to outlive the object; it is null for the library itself and for the embedded skin.
class Layout {
public:
    Layout(const std::vector<fs::path>& files, const Templates& kit, const Layout* library)
        : templates_(kit)
        , library_(library)
    {
        Elements sources = templates_.load(files);
        // Names come first, so that a part may use what a later file defines.
        for (Element& source : sources)
            at(source.where, [&] { declare(source); });
        for (const Element& source : sources) {
            if (source.tag == "group")
                addGroup(source.get("name"), source.children);
        }
    }

    void addTo(Output& output, const std::string& path) const
    {
        const bool isEmbedded = path == kEmbeddedSkin;
        const fs::path base = isEmbedded ? path : "atfETC/ui/" + path;
        Element textures{"textures"};
        // The skin goes to a single image next to its .ui, so it has to fit one page. Others
        // number their pages from 01: library/library gives atfETC/ui/library/01.atf and so on,
        // beside atfETC/ui/library/library.ui.
        for (const Page& page : isEmbedded ? std::vector{packOnePage(pictures_)} : packPages(pictures_)) {
            const std::string name = fmt::format("{:02}", textures.children.size() + 1);
            textures.children.push_back(
                {"TextureAtlas", {{"page", name + ".png"}, {"scaleXY", "1"}}, page.subTextures()});
            page.addTo(output, isEmbedded ? path + ".png" : (base.parent_path() / name).string() + ".atf");
        }
        output.add(base.string() + ".ui", toXml({"ui", {}, {textures, grids_, clips_, groups_}}));
    }

private:
    void declare(Element& source)
    {
        if (source.tag != "group" && source.tag != "texture")
            throw PackError("only <group>, <texture>, <def>, <let> and <defs> stand at the top of a layout");
        const std::string name = source.need("name");
        if (source.tag == "texture") {
            allowOnly(source, "name w h slice density");
            addTexture(name, source);
        } else if (!groupNames_.insert(name).second) {
            throw PackError("the group " + name + " is defined twice");
        }
    }

    // Without a name it gets one from its content. Answers the name.
    std::string addTexture(std::string name, const Element& source)
    {
        const Picture picture(source, templates_);
        const auto margins = words(source.get("slice"));
        // The slice is part of the name, because a grid belongs to a name: one picture with two
        // slices needs two textures. Equal picture and slice give the same name and so share one.
        if (name.empty())
            name = "p" + digest(picture.hash + source.get("slice")).substr(0, 10);
        // emplace leaves an existing entry alone, so a name used again has to bring the same
        // picture, and isNew keeps its grid from being added twice.
        const auto [known, isNew] = pictures_.emplace(name, picture);
        if (known->second.hash != picture.hash)
            throw PackError("the texture " + name + " is defined twice");
        if (isNew && !margins.empty()) {
            // One margin, "x y", or "left top right bottom": a frame may keep a tall top fixed and stretch low down.
            if (margins.size() == 3 || margins.size() > 4)
                throw PackError("slice takes one, two or four margins");
            const bool isFour = margins.size() == 4;
            const double left = number(margins.front());
            // With one margin the index is 0, with two it is 1: the margins "10 20" on a 100 by 80
            // picture leave a middle of 80 by 40 at (10, 20).
            const double top = number(margins[isFour ? 1 : margins.size() - 1]);
            const double right = isFour ? number(margins[2]) : left;
            const double bottom = isFour ? number(margins[3]) : top;
            if (left + right >= picture.width || top + bottom >= picture.height)
                throw PackError("slice leaves nothing to stretch");
            Element& grid = grids_.children.emplace_back(Element{"grid", {{"name", name}}});
            grid.set("x", left);
            grid.set("y", top);
            grid.set("width", picture.width - left - right);
            grid.set("height", picture.height - top - bottom);
            sliced_.insert(name);
        }
        return name;
    }

    void addGroup(const std::string& name, const Elements& sources)
    {
        Element group{"group", {{"name", name}}};
        for (const Element& source : sources) {
            const std::string path = fmt::format("{}.{}", name, group.children.size());
            group.children.push_back(at(source.where, [&] { return makePart(source, path); }));
        }
        // Added only when complete: makePart may append nested groups to the same list, which
        // could invalidate a reference into it. Nested groups thus stand before their parent.
        groups_.children.push_back(std::move(group));
    }

    // `path` is unique in the file, and names what the part defines in passing.
    Element makePart(Element source, const std::string& path)
    {
        // The defaults match those in fillText, so that a text without w or h is centred by the
        // size it will get. The box is resolved on a copy of the source.
        if (source.tag == "text")
            resolveBox(source, 200, source.real("size", kDefaultTextSize) + 10);
        else
            resolveBox(source);
        Element part{source.tag == "pic" ? "img" : source.tag, {{"name", source.get("name")}}};
        part.set("x", source.real("x"));
        part.set("y", source.real("y"));

        if (source.tag == "text")
            fillText(part, source);
        else if (source.tag == "img")
            fillImage(part, source);
        else if (source.tag == "pic")
            fillPicture(part, source);
        else if (source.tag == "mc")
            fillClip(part, source, path);
        else if (source.tag == "group")
            fillGroup(part, source, path);
        else
            throw PackError(source.tag.empty() ? "stray text \"" + trimmed(source.text) + "\""
                                               : "<" + source.tag + "> is not a layout part or component");
        return part;
    }

    std::string colour(const std::string& name) const
    {
        const std::string hex = templates_.colour(name);
        if (hex.size() != 7 || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos)
            throw PackError("there is no colour " + name);
        return hex.substr(1);
    }

    void fillText(Element& part, const Element& source) const
    {
        allowOnly(source, "name x y w h text size color font align valign bold halo fit");
        const double size = source.real("size", kDefaultTextSize);
        const double height = source.real("h", size + 10);
        // Text of size 30 has a default height of 40, below 60, and is centred; a box of two sizes
        // or more is taken to hold several lines and starts at the top.
        const bool isOneLine = height < 2 * size;
        part.set("width", source.real("w", 200));
        part.set("height", height);
        part.set("text", withLineFeeds(source.get("text", source.content())));
        part.set("fontName", source.get("font", kDeviceFont));
        part.set("size", size - kParserSizeBonus);
        // A bitmap font is tinted by its colour.
        part.set("color", colour(source.get("color", source.get("font").empty() ? "46281b" : "ffffff")));
        part.set("align", source.get("align", "left"));
        part.set("valign", source.get("valign", isOneLine ? "center" : "top"));
        if (isTrue(source.get("bold", "true")))
            part.set("bold", "true");
        if (isTrue(source.get("fit")))
            part.set("fit", "true");
        if (source.get("halo", "none") != "none")
            part.set("halo", colour(source.get("halo")));
    }

    void fillImage(Element& part, const Element& source) const
    {
        allowOnly(source, "name x y w h source scale");
        const std::string name = source.need("source");
        // A texture of this layout hides one of the same name in the library.
        const Layout* owner = pictures_.contains(name) || !library_ ? this : library_;
        if (!owner->pictures_.contains(name))
            throw PackError("there is no texture " + name);
        const Picture& picture = owner->pictures_.at(name);
        // A width alone scales both sides: a plain 200 by 100 picture with w=50 gets scale 0.25
        // and height 25.
        const double scale = source.real("scale", source.real("w", picture.width) / picture.width);
        const bool isSliced = owner->sliced_.contains(name);
        part.set("source", name);
        part.set("width", source.real("w", picture.width * scale));
        // A sliced image stretches freely instead, so its height stays that of the picture unless
        // h is given, and scale9 is written in place of the scale.
        part.set("height", source.real("h", picture.height * (isSliced ? 1 : scale)));
        if (isSliced)
            part.set("scale9", "true");
        else if (scale != 1)
            part.set("scale", scale);
    }

    void fillPicture(Element& part, const Element& source)
    {
        allowOnly(source, "name x y w h texture slice tw th scale density");
        // w and h are the size shown, tw and th the size drawn. A small sliced drawing can thus
        // fill a large box: tw=60 and w=300 draw 60 and stretch to 300. Without tw or th, the
        // shown size is drawn.
        Element drawing = source;
        drawing.set("w", source.get("tw", source.get("w")));
        drawing.set("h", source.get("th", source.get("h")));
        Element image{"img", {{"source", addTexture(source.get("texture"), drawing)}, {"scale", source.get("scale")}}};
        // Only a sliced image is given the shown size; a plain one keeps the drawn size times its
        // scale.
        if (!source.get("slice").empty()) {
            image.set("w", source.get("w"));
            image.set("h", source.get("h"));
        }
        fillImage(part, image);
    }

    void fillClip(Element& part, const Element& source, const std::string& path)
    {
        allowOnly(source, "name x y scale");
        Element clip{"movieclip", {{"name", path}}};
        for (const Element& frame : source.children) {
            const std::string name = frame.get("source").empty() ? addTexture("", frame) : frame.get("source");
            // The library is not searched here, and a sliced texture is refused because a frame
            // holds no size for it to stretch to.
            if (!pictures_.contains(name) || sliced_.contains(name))
                throw PackError("this layout has no plain texture " + name);
            clip.children.push_back({"frame", {{"source", name}}});
        }
        if (clip.children.empty())
            throw PackError("<mc> needs <frame> children");
        clips_.children.push_back(std::move(clip));
        part.set("source", path);
        part.set("scale", source.real("scale", 1));
    }

    void fillGroup(Element& part, const Element& source, const std::string& path)
    {
        allowOnly(source, "name x y w h source");
        // Without a source the children become a new group named by the path, and this part refers
        // to it. The names of such groups are not entered in groupNames_, so other parts cannot
        // refer to them.
        const std::string name = source.get("source", path);
        if (name == path)
            addGroup(path, source.children);
        else if (!groupNames_.contains(name))
            throw PackError("there is no group " + name);
        part.set("source", name);
    }

    Templates templates_;
    const Layout* library_;
    NamedPictures pictures_;
    std::set<std::string> sliced_;
    std::set<std::string> groupNames_;
    Element grids_{"grids"};
    Element clips_{"movieclips"};
    Element groups_{"groups"};
};

} // namespace

void addLayouts(const fs::path& folder, const Templates& kit, Output& output)
{
    std::map<std::string, std::vector<fs::path>> sources;
    for (const fs::path& path : filesBelow(folder, ".xml"))
        sources[path.parent_path().lexically_relative(folder).string()].push_back(path);

    // Without a library folder this is an empty layout, so the others can still point to it.
    const Layout library(sources.contains(kLibrary) ? sources.at(kLibrary) : std::vector<fs::path>(), kit, nullptr);
    for (const auto& [path, files] : sources) {
        at((folder / path).string(), [&, &path = path, &files = files] {
            if (path == kLibrary)
                library.addTo(output, path);
            else
                Layout(files, kit, path == kEmbeddedSkin ? nullptr : &library).addTo(output, path);
        });
    }
}

} // namespace vaq::pack
