// The template language shared by art and layouts: <def>, <let>, <for>, <if>, <else>, <call>, <slot>, {expressions}.
#pragma once

#include "tools/pack/Element.h"
#include "tools/pack/Expression.h"
#include "tools/pack/Tables.h"

#include <memory>

namespace vaq::pack {

// Copyable, so that a layout can add templates of its own to the shared ones.
class Templates {
public:
    explicit Templates(const Tables& tables);

    // Keeps the top-level <def>, <let> and <defs> of the files, and answers all else in them, expanded.
    Elements load(const std::vector<fs::path>& files);
    // A gradient, filter or other child of a top-level <defs>; null when there is none.
    const Element* sharedSvg(const std::string& id) const;
    // "#rrggbb" for a colour's name or its six digits.
    std::string colour(const std::string& name) const;

private:
    struct Call;
    using Definitions = std::map<std::string, std::shared_ptr<const Element>>;

    static void define(Definitions& definitions, Element element);
    void expand(const Elements& source, const Scope& outer, const Call* call, Elements& result) const;
    void expandOne(const Element& source, const Scope& scope, const Call* call, Elements& result) const;
    void expandLoop(
        const Element& loop, const Element& header, const Scope& scope, const Call* call, Elements& result) const;
    void expandCall(
        const Element& source, Element arguments, const Scope& scope, const Call* outer, Elements& result) const;

    const Tables* tables_;
    Scope globals_;
    Definitions templates_;
    Definitions sharedSvg_;
};

} // namespace vaq::pack
