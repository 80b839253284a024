/*
 * Expands template markup into plain elements. load() sorts the top-level elements of its files,
 * then sends what is left through expand(), which walks siblings and settles their conditions.
 * expandOne() evaluates a single element and hands loops and calls to their own methods, which
 * lead back into expand(); finished elements are appended to the list passed along. Scopes and
 * calls point to their parents on the stack, so they hold only while the recursion runs.
 */
#include "tools/pack/Templates.h"

#include <algorithm>
#include <set>

namespace vaq::pack {
namespace {

// The outermost call has depth 0, so 65 nested calls pass and the next one fails.
constexpr int kDeepestCall = 64;

void assign(const Element& let, Scope& scope)
{
    for (const auto& [name, value] : let.attributes) {
        // Attributes are set in the order written, so a later one can use an earlier one: x="5"
        // y="{x}" makes y 5 as well.
        if (name != "if")
            scope.variables[name] = interpolate(value, scope);
    }
}

// A condition is an expression, with or without its braces.
bool holds(const std::string& condition, const Scope& scope)
{
    return isTrue(condition.starts_with('{') ? interpolate(condition, scope) : evaluate(condition, scope));
}

} // namespace

// One use of a template, with what its <slot> needs to expand the caller's children.
struct Templates::Call {
    const Elements& children;
    const Scope& scope;
    // The call around the place where the children were written, null at top level. A <slot> among
    // those children belongs to it.
    const Call* outer;
    // Errors name the line that started the chain of calls: the mistake is rarely in the kit.
    const std::string& where;
    int depth;
};

Templates::Templates(const Tables& tables)
    : tables_(&tables)
{
}

void Templates::define(Definitions& definitions, Element element)
{
    const std::string id = element.need("id");
    if (const auto other = definitions.find(id); other != definitions.end())
        throw PackError(element.where, id + " is already defined at " + other->second->where);
    definitions[id] = std::make_shared<Element>(std::move(element));
}

Elements Templates::load(const std::vector<fs::path>& files)
{
    // Set on each load because a copied Templates brings along a function that still asks the
    // object it was copied from.
    globals_.isDefined = [this](const std::string& id) { return templates_.contains(id); };
    Definitions own;
    Elements shared;
    Elements rest;
    for (const fs::path& path : files) {
        for (Element& element : readElements(path)) {
            if (element.tag == "def")
                define(own, std::move(element));
            else if (element.tag == "let")
                at(element.where, [&] { assign(element, globals_); });
            else
                (element.tag == "defs" ? shared : rest).push_back(std::move(element));
        }
    }
    // A layout's own templates hide shared ones, so a new kit component breaks no layout.
    own.merge(templates_);
    // merge() moves over just the ids that are absent from own; the hidden ones go with the old
    // map.
    templates_ = std::move(own);

    Elements expanded;
    // Expanded first, so that loops and calls inside a <defs> can produce the children registered
    // below.
    expand(shared, globals_, nullptr, expanded);
    for (Element& list : expanded) {
        for (Element& element : list.children)
            define(sharedSvg_, std::move(element));
    }
    expanded.clear();
    expand(rest, globals_, nullptr, expanded);
    return expanded;
}

const Element* Templates::sharedSvg(const std::string& id) const
{
    const auto found = sharedSvg_.find(id);
    return found == sharedSvg_.end() ? nullptr : found->second.get();
}

std::string Templates::colour(const std::string& name) const
{
    // The name goes in as a variable, so nothing in it is parsed as part of the expression.
    return evaluate("colour(name)", {&globals_, {{"name", name}}});
}

void Templates::expand(const Elements& source, const Scope& outer, const Call* call, Elements& result) const
{
    // A <let> writes here: it reaches the siblings after it and what they contain, and ends with
    // this list.
    Scope scope{&outer};
    // An <else> may have a test and then acts as "else if". After a taken branch, each further
    // <else> is skipped until the next <if>; elements in between change nothing.
    bool branchTaken = false;
    for (const Element& element : source) {
        at(call ? call->where : element.where, [&] {
            const bool isBranch = element.tag == "if" || element.tag == "else";
            if (element.tag == "else" && branchTaken)
                return;
            const std::string* condition = element.find(isBranch ? "test" : "if");
            if (element.tag == "if" && !condition)
                throw PackError("<if> needs test");
            const bool wanted = !condition || holds(*condition, scope);
            if (isBranch)
                branchTaken = wanted;
            if (!wanted)
                return;
            if (isBranch)
                expand(element.children, scope, call, result);
            else if (element.tag == "let")
                assign(element, scope);
            else
                expandOne(element, scope, call, result);
        });
    }
}

void Templates::expandOne(const Element& source, const Scope& scope, const Call* call, Elements& result) const
{
    Element element{source.tag, {}, {}, interpolate(source.text, scope), call ? call->where : source.where};
    for (const auto& [name, value] : source.attributes) {
        if (name != "if")
            element.attributes.emplace_back(name, interpolate(value, scope));
    }

    if (source.tag == "for") {
        expandLoop(source, element, scope, call, result);
    } else if (source.tag == "slot") {
        if (!call)
            throw PackError("<slot> stands outside a <def>");
        // The children see the caller's variables plus the attributes of this <slot>, but not the
        // template's own variables. Passing call->outer lets a <slot> among them mean the caller's
        // slot instead of this one again.
        const Scope offered{&call->scope, {element.attributes.begin(), element.attributes.end()}};
        expand(call->children, offered, call->outer, result);
    } else if (source.tag == "call" || templates_.contains(source.tag)) {
        expandCall(source, std::move(element), scope, call, result);
    } else {
        expand(source.children, scope, call, element.children);
        result.push_back(std::move(element));
    }
}

void Templates::expandLoop(
    const Element& loop, const Element& header, const Scope& scope, const Call* call, Elements& result) const
{
    int index = 0;
    const auto pass = [&](Variables variables) {
        // emplace() keeps a column that is itself called "index". The count runs on across tables
        // and leaves out skipped rows.
        variables.emplace("index", std::to_string(index++));
        expand(loop.children, {&scope, std::move(variables)}, call, result);
    };

    if (header.find("table")) {
        const std::string unique = header.get("unique");
        // With unique set, empty and "0" cells count as already seen: the cells a, 0, a, b give
        // two passes.
        std::set<std::string> seen = {"", "0"};
        for (const std::string& name : loopValues(header.need("table"))) {
            if (!tables_->contains(name))
                continue;
            for (const Row& row : tables_->at(name)) {
                const auto cell = std::ranges::find_if(row.cells, [&](const auto& c) { return c.first == unique; });
                if (unique.empty() || (cell != row.cells.end() && seen.insert(cell->second).second))
                    pass({row.cells.begin(), row.cells.end()});
            }
        }
    } else if (header.find("defs")) {
        const std::string prefix = header.need("defs");
        // The map is sorted, so ids with the same prefix lie together. "icon-" turns "icon-a" into
        // the id "a".
        for (auto i = templates_.lower_bound(prefix); i != templates_.end() && i->first.starts_with(prefix); ++i)
            pass({{"id", i->first.substr(prefix.size())}});
    } else {
        // Several lists advance together.
        std::vector<Variables> passes;
        for (const auto& [name, list] : header.attributes) {
            const auto values = loopValues(list);
            if (!passes.empty() && passes.size() != values.size())
                throw PackError("the lists of this <for> differ in length");
            passes.resize(values.size());
            for (size_t i = 0; i < values.size(); ++i)
                passes[i][name] = values[i];
        }
        std::ranges::for_each(passes, pass);
    }
}

void Templates::expandCall(
    const Element& source, Element arguments, const Scope& scope, const Call* outer, Elements& result) const
{
    // <call> names its template at run time, so it may offer arguments that the template has no use for.
    const bool isDynamic = source.tag == "call";
    const std::string id = isDynamic ? arguments.need("id") : source.tag;
    if (!templates_.contains(id))
        throw PackError("there is no template " + id);
    const Element& definition = *templates_.at(id);
    const Call call{source.children, scope, outer, arguments.where, outer ? outer->depth + 1 : 0};
    if (call.depth > kDeepestCall)
        throw PackError(id + " calls itself without end");

    // The parent scope is globals_, not the caller's, so a template sees its parameters and the
    // top-level <let> values alone. A default may use parameters declared before it. For <call>,
    // an empty argument also means the default.
    const auto bind = [&](const Element& given) {
        Scope parameters{&globals_};
        for (const auto& [name, fallback] : definition.attributes) {
            const std::string* value = given.find(name);
            const bool isGiven = value && !(isDynamic && value->empty());
            parameters.variables[name] = isGiven ? *value : interpolate(fallback, parameters);
        }
        return parameters;
    };
    if (definition.find("x")) {
        // Centring needs the size that the template's defaults give.
        Element placed = arguments;
        resolveBox(placed);
        Variables sized = bind(placed).variables;
        resolveBox(arguments, asNumber(sized["w"]).value_or(0), asNumber(sized["h"]).value_or(0));
    }

    Element wrapper{"g"};
    wrapper.where = arguments.where;
    for (const auto& [name, value] : arguments.attributes) {
        // A declared parameter wins, even one called "opacity". The definition's own id is among
        // its attributes, so an id is accepted too.
        if (definition.find(name))
            continue;
        if (name == "transform" || name == "opacity")
            wrapper.set(name, value);
        else if (!isDynamic)
            throw PackError("<" + id + "> has no parameter " + name);
    }
    // Without transform or opacity, the content goes straight into the caller's list with no extra
    // <g>.
    const bool isWrapped = !wrapper.attributes.empty();
    expand(definition.children, bind(arguments), &call, isWrapped ? wrapper.children : result);
    if (isWrapped)
        result.push_back(std::move(wrapper));
}

} // namespace vaq::pack
