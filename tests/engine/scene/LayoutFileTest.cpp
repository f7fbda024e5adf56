/*
 * Checks how layout XML becomes nodes: rectangles from attributes, templates with parameters,
 * links from component fields to nodes, and the errors for bad content. Each test builds a short
 * text and inspects the tree or the log. A small component with required and optional fields
 * stands in for game code, so linking can be tested both on a fresh build and on a clone.
 */
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace
{
class Shelf : public Component
{
public:
    Ref<Node> m_Label;
    Ref<Shelf> m_Neighbour;
    std::vector<Ref<Node>> m_Books;
    std::vector<int> m_Numbers;

private:
    void Bind(Fields& fields) override
    {
        // Required fields: when no node or value is found for one, the build reports a content
        // error. The optional ones below may stay empty.
        BIND(fields, m_Label, m_Numbers);
        BIND_OPTIONAL(fields, m_Neighbour, m_Books);
    }
};

REGISTER_COMPONENT(Shelf);

using LayoutFile = SceneTest;
} // namespace

TEST_F(LayoutFile, AttributesPlaceTheRectangle)
{
    const struct
    {
        const char* attributes;
        Rect bounds;
    } cases[] = {
        {R"(size="100 50" pos="10 20")", {{-40, -5}, {60, 45}}},
        {R"(anchor="top-left" pivot="top-left" size="100 50")", {{-540, 910}, {-440, 960}}},
        {R"(fill="10 20 30 40")", {{-530, -920}, {510, 940}}},
        {R"(fill-x="40" anchor="bottom" size="0 100" pos="0 50")", {{-500, -960}, {500, -860}}},
        {R"(fill-y="60 0" size="100 0" pos="200 0")", {{150, -960}, {250, 900}}},
        {R"(anchor="0 0.5 0.5 1")", {{-540, 0}, {0, 960}}},
    };
    for (const auto& [attributes, bounds] : cases)
        EXPECT_EQ(Build(std::string("<Node ") + attributes + "/>").CanvasBounds(), bounds) << attributes;
}

TEST_F(LayoutFile, TemplatesTakeParametersOverridesAndChildren)
{
    // The raw string needs its own delimiter because the text contains a bracket followed by a
    // quote, which would end a plain one.
    Node& root = Build(R"xml(<Scene>
        <Template name="Card" badge="" step="10">
            <Node size="$(step * 2)"><Node name="Body"><Slot/></Node><Node name="${badge}Badge" if="$badge"/></Node>
        </Template>
        <Repeat count="2"><Use template="Card" name="Card$i" step="$(i + 1)" pos="$(100 - floor(i * 50.5)) 0"/></Repeat>
        <Use template="Card" name="Best" badge="Gold"><Node name="Prize"/></Use>
    </Scene>)xml");

    // The template itself adds no node: two children come from the repeat and one from the last
    // use.
    ASSERT_EQ(root.ChildCount(), 3);
    // For i = 1 the step is 2, so the size is 4, and x is 100 - floor(50.5) = 50, which spans 48
    // to 52.
    EXPECT_EQ(root.Find("Card1")->CanvasBounds(), (Rect{{48, -2}, {52, 2}}));
    // An empty badge makes the condition false, so only the body is built.
    EXPECT_EQ(root.Find("Card1")->ChildCount(), 1);
    // Children given to a use take the place of the slot inside the template.
    EXPECT_EQ(root.Find("Prize")->Path(), "Best/Body/Prize");
    EXPECT_TRUE(root.Find("Best/GoldBadge"));
}

TEST_F(LayoutFile, LinksSkipWhatAnInnerComponentOwnsAndFollowACopy)
{
    Node& root = Build(R"(<Shelf name="Outer">
        <Shelf name="Inner" m_Neighbour="Outer" m_Numbers="3 1 2">
            <Node name="m_Label"/><Node name="m_Books"/><Node name="m_Books"><Node name="m_Books"/></Node>
        </Shelf>
        <Node name="Frame"><Node><Node name="m_Label"/></Node></Node>
    </Shelf>)");
    Shelf& outer = *root.GetComponent<Shelf>();
    // The first m_Label in the tree lies inside the inner shelf and belongs to it, so the outer
    // shelf takes the deeper one under its frame.
    EXPECT_EQ(outer.m_Label->Path(), "Outer/Frame/m_Label");
    EXPECT_TRUE(outer.m_Books.empty());

    const Shelf& copy = Clone(*root.Find("Inner")->GetComponent<Shelf>(), &root);

    // A link that leaves the copied subtree keeps its target, while links inside it move to the
    // copy's own nodes.
    EXPECT_EQ(copy.m_Neighbour, &outer);
    EXPECT_EQ(copy.m_Label, copy.Child(0));
    // The m_Books nested in another m_Books is not collected.
    EXPECT_THAT(copy.m_Books, testing::ElementsAre(copy.Child(1), copy.Child(2)));
    EXPECT_THAT(copy.m_Numbers, testing::ElementsAre(3, 1, 2));
}

TEST_F(LayoutFile, AFaultIsOneContentErrorThatSaysWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<Shelf/>", "\"m_Label\" is missing"},
        {R"(<Shelf m_Label="." m_Neighbour="X"><Node name="X"/></Shelf>)", "lacks the component"},
        {R"(<Shelf m_Label="." m_Numbers="1 x"/>)", "cannot read m_Numbers"},
        {R"(<Node colour="red"/>)", "nothing takes the attribute \"colour\""},
        {R"(<Node size="1 2 3"/>)", "cannot read size"},
        {R"(<Node name="$who"/>)", "cannot resolve"},
        {R"(<Node style="nonesuch"/>)", "\"nonesuch\" does not exist"},
        {"<Wardrobe/>", "no component \"Wardrobe\""},
        {R"(<Node><Use layout="Nowhere"/></Node>)", "layouts/Nowhere.xml"},
        {R"(<Node><Template name="A"><Node><Use template="A"/></Node></Template><Use template="A"/></Node>)", "itself"},
    };
    for (const auto& [xml, message] : cases)
    {
        Build(xml);
        EXPECT_THAT(Log::TakeContentErrors(), testing::ElementsAre(testing::HasSubstr(message))) << xml;
    }
}
