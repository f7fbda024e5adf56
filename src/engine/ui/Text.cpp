/*
 * Shapes, measures and arranges a label's text when a result is first needed, and sizes the node
 * to the text along the axes left to it. A new text, a switch of rich text or a change of language
 * drops the cached results and fits the node again. A change of style keeps the shaped text,
 * because measures and layouts remember the style they were made for and are redone when it
 * differs. Effects and colour are handed over at each draw.
 */
#include "engine/ui/Text.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/text/ShapedText.h"
#include "engine/text/TextMesh.h"

REGISTER_COMPONENT(Text);

// What is worked out from the text, each when it is first asked for.
struct Text::Cache
{
    struct Setting
    {
        TextStyle m_Style;
        Rect m_Box;
        Vec2 m_Room;

        bool operator==(const Setting&) const = default;
    };

    // The room that the text takes at one width.
    struct Measure
    {
        Vec2 At(const ShapedText& text, const TextStyle& style, float width)
        {
            // A new Measure has no width, so its first call always measures.
            if (m_Width != width || m_Style != style)
                *this = {style, width, text.Measure(style, width)};
            return m_Size;
        }

        TextStyle m_Style;
        std::optional<float> m_Width;
        Vec2 m_Size;
    };

    // The layout and mesh may stay: without a setting, the next LayoutIn replaces the one and
    // invalidates the other.
    void Forget()
    {
        m_Shaped.reset();
        m_Setting.reset();
        m_Unwrapped = m_Wrapped = {};
    }

    std::optional<ShapedText> m_Shaped;
    // Kept apart, so that asking for the width and the height in turn does not measure anew each
    // time.
    Measure m_Unwrapped;
    Measure m_Wrapped;
    std::optional<Setting> m_Setting;
    TextLayout m_Layout;
    TextMesh m_Mesh;
};

// One listener for all labels, also the inactive ones.
struct Text::LanguageWatcher : Owner
{
    LanguageWatcher()
    {
        Localization::Changed().Connect(this, [] {
            for (Text* label : World::Instance().Root().GetComponentsInChildren<Text>())
                label->Relocalise();
        });
    }
};

bool ParseField(std::string_view text, Text::Content& content)
{
    // Assigning the whole content also clears an earlier translation.
    content = {Strings::Replace(text, "\\n", "\n")};
    // "@play" looks up the term "play"; a lone "@" is plain text.
    if (text.size() > 1 && text.starts_with('@'))
    {
        content.m_Translate = [term = std::string(text.substr(1))] { return Localization::Translate(term); };
        content.m_Text = content.m_Translate();
    }
    return true;
}

bool ParseField(std::string_view text, TextAlignment& alignment)
{
    // A word sets one axis and the other keeps its default, so "top-left" sets y to 1 and x to 0.
    // An unknown word fails, but the words before it have been applied by then.
    alignment = {};
    for (const std::string& word : Strings::Split(text, '-'))
    {
        if (word == "left" || word == "right")
            alignment.x = word == "right" ? 1 : 0;
        else if (word == "bottom" || word == "top")
            alignment.y = word == "top" ? 1 : 0;
        else if (word != "center")
            return false;
    }
    return true;
}

bool ParseField(std::string_view text, TextGradient& gradient)
{
    const std::vector<std::string_view> colors = SplitFieldList(text);
    return colors.size() == 2 && ParseField(colors[0], gradient.m_Top) && ParseField(colors[1], gradient.m_Bottom);
}

Text::Text() : m_Cache(std::make_unique<Cache>())
{
    Global<LanguageWatcher>();
}

// Defined here because the unique_ptr can only delete a Cache whose full definition is known.
Text::~Text() = default;

void Text::Bind(Fields& fields)
{
    Graphic::Bind(fields);
    fields("text, rich, own-size", m_Content, m_IsRich, m_OwnSize);
    fields("font-size, min-size, align, wrap, line-spacing", m_Style.m_FontSize, m_Style.m_MinSize, m_Style.m_Alignment,
           m_Style.m_Wraps, m_Style.m_LineSpacing);
    fields("outline, outline-color, shadow, shadow-color, gradient, underline", m_Effects.m_Outline,
           m_Effects.m_OutlineColor, m_Effects.m_Shadow, m_Effects.m_ShadowColor, m_Effects.m_Gradient,
           m_Effects.m_IsUnderlined);
}

void Text::OnCreate()
{
    FitNodeToText();
}

// A height that comes from the text follows a width that does not.
void Text::OnLateUpdate()
{
    // The width may change without a call to this label, and the wrapped height with it. An own
    // width of 0 means that the text does not set it.
    if (m_OwnSize.y > 0 && m_OwnSize.x == 0)
        FitNodeToText();
}

void Text::SetText(std::string_view text)
{
    // Otherwise the next change of language would overwrite this text.
    m_Content.m_Translate = nullptr;
    Show(text);
}

void Text::SetNumber(int64_t number)
{
    SetText(std::to_string(number));
}

void Text::Follow(std::function<std::string()> translate)
{
    m_Content.m_Translate = std::move(translate);
    Show(m_Content.m_Translate());
}

void Text::Show(std::string_view text)
{
    if (text == m_Content.m_Text)
        return;
    m_Content.m_Text = text;
    Reshape();
}

// Even the same text may look different now: the language picks the face of ideographs.
void Text::Relocalise()
{
    if (m_Content.m_Translate)
        m_Content.m_Text = m_Content.m_Translate();
    Reshape();
}

void Text::Reshape()
{
    m_Cache->Forget();
    FitNodeToText();
}

void Text::SetRichText(bool isRich)
{
    m_IsRich = isRich;
    // Tags are read while shaping, so the shaped text is of no use after the switch.
    Reshape();
}

void Text::SetFontSize(float size)
{
    m_Style.m_FontSize = size;
    // Measures are compared by style, so this measures anew without shaping again.
    FitNodeToText();
}

void Text::SetWrap(bool wraps)
{
    m_Style.m_Wraps = wraps;
    FitNodeToText();
}

void Text::SetOutline(float width, Color color)
{
    m_Effects.m_Outline = width;
    m_Effects.m_OutlineColor = color;
}

void Text::SetShadow(Vec2 offset, Color color)
{
    m_Effects.m_Shadow = offset;
    m_Effects.m_ShadowColor = color;
}

const ShapedText& Text::Shaped() const
{
    if (!m_Cache->m_Shaped)
        m_Cache->m_Shaped.emplace(m_IsRich ? Markup::Parse(GetText()) : Markup::Plain(GetText()));
    return *m_Cache->m_Shaped;
}

float Text::PreferredWidth() const
{
    return m_Cache->m_Unwrapped.At(Shaped(), m_Style, ShapedText::Unbounded).x;
}

float Text::PreferredHeight() const
{
    // A width that comes from the text sets no limit to wrap at; the node's present width may
    // still be that of an earlier text.
    return m_Cache->m_Wrapped.At(Shaped(), m_Style, IsSizedByText(&Vec2::x) ? ShapedText::Unbounded : Width()).y;
}

bool Text::IsSizedByText(float Vec2::*axis) const
{
    const float size = SizeDelta().*axis;
    // A size equal to the one last given still belongs to the text: after a fit to 120, a size of
    // 120 is fitted again, but 200 is a box to keep. Between anchors that lie apart the size delta
    // is only a difference from their distance, so such an axis is never fitted.
    return (size == 0 || size == m_OwnSize.*axis) && AnchorMin().*axis == AnchorMax().*axis;
}

void Text::FitNodeToText()
{
    // Both are asked before the sizes are written, since the answer depends on them.
    // PreferredHeight asks about the width once more, so m_OwnSize must change only after both
    // measures.
    const bool givesWidth = IsSizedByText(&Vec2::x);
    const bool givesHeight = IsSizedByText(&Vec2::y);
    m_OwnSize = {givesWidth ? PreferredWidth() : 0, givesHeight ? PreferredHeight() : 0};
    SetSizeDelta({givesWidth ? m_OwnSize.x : SizeDelta().x, givesHeight ? m_OwnSize.y : SizeDelta().y});
}

const TextLayout& Text::Layout() const
{
    return LayoutIn(LocalRect());
}

const TextLayout& Text::LayoutIn(const Rect& box) const
{
    // An axis sized by the text gets unbounded room, so that the text is not wrapped or shrunk to
    // a size that came from itself.
    const Cache::Setting setting{m_Style,
                                 box,
                                 {IsSizedByText(&Vec2::x) ? ShapedText::Unbounded : box.Size().x,
                                  IsSizedByText(&Vec2::y) ? ShapedText::Unbounded : box.Size().y}};
    if (m_Cache->m_Setting != setting)
    {
        m_Cache->m_Layout = Shaped().Arrange(m_Style, box, setting.m_Room);
        m_Cache->m_Setting = setting;
        // The mesh was built from the layout just replaced.
        m_Cache->m_Mesh.Invalidate();
    }
    // The reference is into the cache: a later call with another box or style overwrites what it
    // shows.
    return m_Cache->m_Layout;
}

bool Text::IsClipped() const
{
    const TextLayout& layout = Layout();
    return !layout.m_Fits || !layout.m_HasAllGlyphs;
}

float Text::DrawnSize() const
{
    const TextLayout& layout = Layout();
    float size = layout.m_FontSize;
    // Tags can give letters sizes of their own, so the smallest is looked for; without glyphs the
    // layout's size stands.
    if (!layout.m_Glyphs.empty())
        size = std::ranges::min(layout.m_Glyphs, {}, &TextLayout::Glyph::m_Size).m_Size;
    // A size of 30 on a node drawn at half scale is 15.
    return size * GetNode().ToCanvas().yAxis.Length();
}

void Text::Draw(Painter& painter)
{
    // A font size of 0 must not get past here, as the last line divides by it.
    if (GetText().empty() || Alpha() <= 0 || FontSize() <= 0)
        return;
    const TextLayout& layout = LayoutIn(painter.Area());
    // The last argument is how far the text has shrunk: 40 arranged at 30 gives 0.75.
    m_Cache->m_Mesh.Draw(painter, layout, m_Effects, GetColor(), layout.m_FontSize / FontSize());
}
