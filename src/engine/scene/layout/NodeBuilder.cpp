/*
 * Grows a tree of nodes from a blueprint, or copies a standing one, in separate passes, because a
 * reference may point to a node that is made later. Build makes all nodes and components while
 * noting their links, hangs the tree under its parent, sorts the notes and only then resolves the
 * links. Copy clones nodes and components first and fills in the fields afterwards, turning
 * references inside the tree to their copies. Both refresh the activity last. The notes live in a
 * builder leased for the call, and the binary searches over them need the sorting done first.
 */
#include "engine/scene/layout/NodeBuilder.h"

#include "engine/scene/layout/NodeAttributes.h"

namespace
{
// The nodes of a name below `top`, in the order of the tree, leaving out those inside a match.
void CollectNamed(const Node& top, std::string_view name, std::vector<Node*>& found)
{
    for (Node* child : top.Children())
    {
        if (child->Name() == name)
            found.push_back(child);
        else
            CollectNamed(*child, name, found);
    }
}

// Loading a scene makes thousands of builders, most of them to copy a few nodes. Their lists are kept and reused.
std::vector<std::unique_ptr<NodeBuilder>>& IdleBuilders()
{
    static std::vector<std::unique_ptr<NodeBuilder>> idle;
    return idle;
}

// Null counts 0 and a node without a parent 1, so a smaller number is nearer to the root.
int DepthOf(const Node* node)
{
    return node ? DepthOf(node->Parent()) + 1 : 0;
}

// What a name in an attribute stands for: looked for below the node, then further and further out.
std::vector<Node*> FindOutwards(Node& node, std::string_view path)
{
    if (path == ".")
        return {&node};
    if (path == "..")
        return {node.Parent()};

    // For "Panel/Row/Icon" the holder is looked up as "Panel/Row" and "Icon" is collected below
    // it. Without a slash rfind gives npos, and npos + 1 wraps to 0, so the last name is the whole
    // path.
    const size_t slash = path.rfind('/');
    const std::string_view lastName = path.substr(slash + 1);
    std::vector<Node*> found;
    // Stops at the innermost scope with a match. A scope whose holder exists but has no such node
    // below it does not end the search.
    for (Node* scope = &node; scope && found.empty(); scope = scope->Parent())
        if (const Node* holder = slash == std::string_view::npos ? scope : scope->Find(path.substr(0, slash)))
            CollectNamed(*holder, lastName, found);
    return found;
}

// The tag is itself a class, except for the three plain tags. Repeats are dropped so that no
// component is added twice: tag "Image" with class "Button Image" gives Image, Button. The views
// point into the element's own text.
std::vector<std::string_view> ClassesOf(const Blueprint& element)
{
    std::vector<std::string_view> classes;
    if (element.m_Tag != "Node" && element.m_Tag != "Scene" && element.m_Tag != "Dialog")
        classes.push_back(element.m_Tag);
    if (const std::string* more = element.Find("class"))
        for (std::string_view name : SplitFieldList(*more))
            if (std::ranges::find(classes, name) == classes.end())
                classes.push_back(name);
    return classes;
}

// An attribute sets a field under its plain name, or as "Class.field".
bool IsFor(std::string_view attribute, std::string_view className, std::string_view field)
{
    const size_t dot = attribute.find('.');
    // A plain name reaches the field in every class of the element that has it. A name that the
    // node claims, such as "alpha", never does; a component's field of that name needs the form
    // "Class.alpha".
    if (dot == std::string_view::npos)
        return attribute == field && !IsNodeAttribute(attribute);
    return attribute.substr(0, dot) == className && attribute.substr(dot + 1) == field;
}
} // namespace

// A builder of its own for each call, also one that a hook makes while another builds.
class NodeBuilder::Lease
{
public:
    Lease()
    {
        std::vector<std::unique_ptr<NodeBuilder>>& idle = IdleBuilders();
        if (idle.empty())
            m_Builder = std::make_unique<NodeBuilder>();
        else
        {
            // Taken out of the idle list while in use, so a nested call cannot be handed the same
            // builder.
            m_Builder = std::move(idle.back());
            idle.pop_back();
        }
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease()
    {
        // Emptied before it goes back, because the next lease uses it as it is.
        m_Builder->Clear();
        IdleBuilders().push_back(std::move(m_Builder));
    }

    NodeBuilder* operator->() const { return m_Builder.get(); }

private:
    std::unique_ptr<NodeBuilder> m_Builder;
};

Node& NodeBuilder::Build(const Blueprint& blueprint, Node& parent)
{
    // An inactive stand-in holds the tree while it grows, so that nothing in it comes to life early.
    Node nursery("");
    nursery.m_Look.m_Sorting = parent.EffectiveSorting();

    const Lease builder;
    Node& root = builder->BuildNode(blueprint, nursery);
    // Linked before the references are resolved, since FindOutwards climbs through the parents and
    // may have to leave the new tree.
    root.LinkTo(&parent);
    // HasLink does a binary search in this list, so it must be sorted before the first Connect.
    std::ranges::sort(builder->m_LinkNames);
    builder->IndexNames(root);
    // Stable, so that nodes of one name stay in tree order; a list field receives them in that
    // order.
    std::ranges::stable_sort(builder->m_Named, {}, &std::pair<std::string_view, Node*>::first);
    for (const Link& link : builder->m_Links)
        builder->Connect(link);
    root.RefreshActivity();
    return root;
}

SceneObject& NodeBuilder::Copy(const SceneObject& source, Node& parent)
{
    const Lease builder;
    Node& root = builder->CopyNode(source.GetNode());
    // CopyFields finds counterparts through CopyOf, which needs this order.
    std::ranges::sort(builder->m_Copies, {}, &std::pair<const SceneObject*, SceneObject*>::first);
    for (const auto& [original, copy] : builder->m_CopiedComponents)
        builder->CopyFields(*original, *copy);
    root.LinkTo(&parent);
    root.RefreshActivity();
    // The source may be a component: then its whole node is copied, and the matching component of
    // the new node is returned.
    return *builder->CopyOf(&source);
}

void NodeBuilder::Clear()
{
    m_Links.clear();
    m_LinkNames.clear();
    m_Named.clear();
    m_Copies.clear();
    m_CopiedComponents.clear();
}

// The result is the list inside `fields`, so it holds only until the same `fields` is filled
// again.
const std::vector<Fields::Field>& NodeBuilder::FieldsOf(Component& component, Fields& fields)
{
    fields.Clear();
    component.Bind(fields);
    return fields.All();
}

Node& NodeBuilder::BuildNode(const Blueprint& element, Node& parent)
{
    const std::string* name = element.Find("name");
    Node& node = parent.AddChild(name ? *name : "");
    AddComponents(element, node);
    ApplyNodeAttributes(element, node);
    for (const Blueprint& child : element.m_Children)
        BuildNode(child, node);
    return node;
}

void NodeBuilder::AddComponents(const Blueprint& element, Node& node)
{
    // Attributes that no field has claimed yet. What is left after all classes is reported, which
    // catches misspelt names.
    std::vector<const Blueprint::Attribute*> unused;
    for (const Blueprint::Attribute& attribute : element.m_Attributes)
        if (!IsNodeAttribute(attribute.m_Name))
            unused.push_back(&attribute);

    for (std::string_view className : ClassesOf(element))
    {
        const ComponentRegistry::Factory factory = ComponentRegistry::Find(className);
        // An unknown class ends the work on this element: later classes are not added and leftover
        // attributes are not reported, while components already added stay.
        if (!factory)
            return element.Complain("there is no component \"" + std::string(className) + "\"");

        for (const Fields::Field& field : FieldsOf(node.Link(factory(), factory), m_Fields))
        {
            const std::string* text = nullptr;
            // Runs through all attributes without stopping: if both "color" and "Image.color" fit,
            // both count as used and the later one gives the value.
            for (const Blueprint::Attribute& attribute : element.m_Attributes)
            {
                if (!IsFor(attribute.m_Name, className, field.m_Name))
                    continue;
                text = &attribute.m_Value;
                std::erase(unused, &attribute);
            }

            // A type with m_Add holds references. They are noted even without an attribute, since
            // Connect then searches by the field's own name.
            if (field.m_Type->m_Add)
            {
                m_Links.push_back({field, &node, &element, text});
                m_LinkNames.emplace_back(&node, field.m_Name);
            }
            else if (text && !field.m_Type->m_Parse(field.m_Member, *text))
                element.Complain("cannot read " + std::string(field.m_Name) + "=\"" + *text + "\"");
        }
    }

    for (const Blueprint::Attribute* attribute : unused)
        element.Complain("nothing takes the attribute \"" + attribute->m_Name + "\"");
}

void NodeBuilder::Connect(const Link& link) const
{
    const Fields::Field& field = link.m_Field;
    const auto connect = [&](std::vector<Node*> nodes, std::string_view name, bool isOptional) {
        const auto complain = [&](std::string_view fault) {
            link.m_Element->Complain(std::string(field.m_Name) + ": the node \"" + std::string(name) + "\" " +
                                     std::string(fault));
        };
        if (nodes.empty() && !isOptional)
            complain("is missing");
        // A single reference takes the match nearest to the root. On a tie min_element gives the
        // first: of depths 4, 3, 3 it picks the second node.
        if (nodes.size() > 1 && !field.m_Type->m_IsList)
            nodes = {*std::ranges::min_element(nodes, {}, DepthOf)};
        for (Node* node : nodes)
            if (!field.m_Type->m_Add(field.m_Member, node))
                complain("lacks the component");
    };

    if (!link.m_Targets)
        return connect(FindByOwnName(link), field.m_Name, field.m_IsOptional);
    // A path written out must lead somewhere, so a miss is reported even for an optional field.
    for (std::string_view path : SplitFieldList(*link.m_Targets))
        connect(FindOutwards(*link.m_Node, path), path, false);
}

std::vector<Node*> NodeBuilder::FindByOwnName(const Link& link) const
{
    const std::string_view name = link.m_Field.m_Name;
    // Below the node, but not inside another of the name, nor inside a node further down that binds the same name:
    // that one keeps what is inside it to itself.
    const auto isReached = [&](const Node& named) {
        for (const Node* above = named.Parent(); above; above = above->Parent())
        {
            // Tested before the names and links below, because the link's own node is itself in
            // m_LinkNames and would otherwise turn every candidate away.
            if (above == link.m_Node)
                return true;
            if (above->Name() == name || HasLink(*above, name))
                return false;
        }
        return false;
    };

    std::vector<Node*> found;
    for (const auto& [_, named] :
         std::ranges::equal_range(m_Named, name, {}, &std::pair<std::string_view, Node*>::first))
        if (isReached(*named))
            found.push_back(named);
    // Only when nothing below fits may the node stand for itself, by bearing the field's name.
    if (found.empty() && link.m_Node->Name() == name)
        found.push_back(link.m_Node);
    return found;
}

void NodeBuilder::IndexNames(Node& node)
{
    // Parents go in before their children. The keys are views of the nodes' names, so no name may
    // change while the index is in use.
    m_Named.emplace_back(node.Name(), &node);
    for (Node* child : node.Children())
        IndexNames(*child);
}

bool NodeBuilder::HasLink(const Node& node, std::string_view name) const
{
    // The list is ordered by node and then by name. Two components of a node binding the same name
    // leave equal entries, which do no harm here.
    return std::ranges::binary_search(m_LinkNames, std::pair<const Node*, std::string_view>(&node, name));
}

// Gives back a node without a parent, which the caller has to link. Node and components are noted
// beside their originals, so that references to either kind can be turned over later.
Node& NodeBuilder::CopyNode(const Node& source)
{
    Node* copy = new Node(source.m_Name);
    copy->m_Look = source.m_Look;
    m_Copies.emplace_back(&source, copy);

    for (const auto& component : source.m_Components)
    {
        Component& componentCopy = copy->Link(component->m_Factory(), component->m_Factory);
        m_Copies.emplace_back(component.get(), &componentCopy);
        m_CopiedComponents.emplace_back(component.get(), &componentCopy);
    }
    // A child that is being destroyed is not copied and so has no counterpart.
    for (const Node* child : source.m_Children)
        if (!child->m_IsDestroying)
            CopyNode(*child).LinkTo(copy);
    return *copy;
}

void NodeBuilder::CopyFields(Component& source, Component& copy)
{
    // Both lists are needed at once, hence two Fields. Pairing by index relies on both components,
    // made by the same factory, binding the same fields in the same order.
    const std::vector<Fields::Field>& from = FieldsOf(source, m_Fields);
    const std::vector<Fields::Field>& to = FieldsOf(copy, m_CopyFields);
    for (size_t i = 0; i < from.size(); ++i)
    {
        const Fields::Type& type = *from[i].m_Type;
        if (type.m_Copy)
        {
            type.m_Copy(to[i].m_Member, from[i].m_Member);
            continue;
        }
        for (SceneObject* target : type.m_Targets(from[i].m_Member))
        {
            // A target inside the copied tree is replaced by its copy; one outside is shared with
            // the original.
            SceneObject* inside = CopyOf(target);
            type.m_Add(to[i].m_Member, inside ? inside : target);
        }
    }
}

SceneObject* NodeBuilder::CopyOf(const SceneObject* original) const
{
    // lower_bound gives the first entry not below the original, which may belong to another
    // object, so the key is compared as well.
    const auto found =
        std::ranges::lower_bound(m_Copies, original, {}, &std::pair<const SceneObject*, SceneObject*>::first);
    return found != m_Copies.end() && found->first == original ? found->second : nullptr;
}
