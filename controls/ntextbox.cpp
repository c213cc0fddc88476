/*
 * Builds one edit control from four children: a frame shape, a header label above the frame, a
 * text box and a plain label over the same spot. Exactly one of the text box and the label is
 * visible, chosen by LabelBox. Most properties are forwarded to one or more children and then
 * reported through PropertyChanged. The text box's events are raised again as the control's own.
 * UserControl_Resize and LayoutVertical place the children. The property bag read and write
 * methods use the same keys and the same defaults as InitProperties.
 */
#include "ntextbox.h"

#include <QFont>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "runtime/color.h"
#include "runtime/convert.h"
#include "runtime/services.h"
#include "runtime/typefaces.h"

namespace controls {

namespace {

// Default fore colour and border colour for a new or unsaved control.
constexpr rt::Long kBlue = 0xD05C28;
// Default back colour of the frame and the box.
constexpr rt::Long kWhite = 0xFFFFFF;
// Shown by About under "Written by:".
constexpr const char* kCredit = "Halvern";

// Alignments above the last one are taken as the last; negative ones are
// left for the child to refuse.
rt::Long atMostTwo(rt::Long v) {
    return v > 2 ? 2 : v;
}

// A stored font: none keeps the current one; anything but a font fails.
rt::FontPtr storedFont(const QVariant& v, const rt::FontPtr& current) {
    if (!v.isValid()) return current;
    if (v.typeId() != QMetaType::QFont)
        throw rt::RuntimeError(424, QStringLiteral("Object required"));
    return rt::newFont(v.value<QFont>());
}

}  // namespace

// The children are created with this control as their parent. built_ stays false until every child
// is set up, so a resize raised during construction skips the layout.
N_TextBox::N_TextBox(QWidget* container)
    : rt::UserControl(container),
      shpBorder_(new rt::Shape(this)),
      lblHeader_(new rt::Label(this)),
      lbl_(new rt::Label(this)),
      txt_(new rt::TextBox(this)) {
    // The surface takes no focus of its own: the box does.
    setFocusPolicy(Qt::NoFocus);
    // The base class's font is set here, not this class's setFont: that one would change the box
    // and the label and start a layout before they are configured.
    rt::UserControl::setFont(rt::runtimeFont(QStringLiteral("Arial"), 9, false));
    // The control starts at 2610 by 1020 twips and the frame at 2535 by 615. The first resize
    // widens the frame to match the control.
    setTwipsRect(QRectF(0, 0, 2610, 1020));

    shpBorder_->setObjectName(QStringLiteral("shpBorder"));
    shpBorder_->setShapeKind(0);
    shpBorder_->setBackStyle(1);
    shpBorder_->setBackColor(kWhite);
    shpBorder_->setBorderColor(kBlue);
    shpBorder_->setTwipsRect(QRectF(0, 0, 2535, 615));

    lblHeader_->setObjectName(QStringLiteral("lblHeader"));
    lblHeader_->setVisible(false);
    lblHeader_->setCaption(QStringLiteral("Header"));
    // This top is only a starting value: LayoutVertical always moves the header to 0,0.
    lblHeader_->setTwipsRect(QRectF(0, 720, 2535, 255));
    lblHeader_->setForeColor(rt::sysColor(0x08));
    lblHeader_->setAlignment(2);
    lblHeader_->setFont(rt::runtimeFont(QStringLiteral("Verdana"), 6.75, false));

    lbl_->setObjectName(QStringLiteral("lbl"));
    lbl_->setVisible(false);
    lbl_->setTwipsRect(QRectF(45, 30, 1575, 375));
    lbl_->setCaption(QLatin1String(kTitle));
    lbl_->setForeColor(kBlue);
    lbl_->setAlignment(2);
    lbl_->setFont(rt::runtimeFont(QStringLiteral("Arial"), 8.25, true));

    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setFontSpec(QStringLiteral("Arial"), 9, false);
    txt_->setTwipsRect(QRectF(45, 30, 2295, 375));
    txt_->setBorderStyle(0);
    txt_->setBackColor(kWhite);
    txt_->setForeColor(kBlue);
    txt_->setAlignment(2);
    // No handler is attached yet, so this text raises none of the control's events.
    txt_->setText(QLatin1String(kTitle));
    // Only the focus handler selects, and only with SelOnFocus.
    txt_->setTabSelectsAll(false);
    // Nothing typed reaches the box past KeyPress: it takes no drops.
    txt_->editor()->setAcceptDrops(false);

    // Each event of the box is raised again by this control with the same arguments, by reference,
    // so a handler that changes a key or a button changes it for the box too.
    txt_->DblClick.handle([this] { DblClick(); });
    txt_->MouseDown.handle([this](rt::Integer& b, rt::Integer& s, rt::Single& x, rt::Single& y) {
        MouseDown(b, s, x, y);
    });
    txt_->MouseMove.handle([this](rt::Integer& b, rt::Integer& s, rt::Single& x, rt::Single& y) {
        MouseMove(b, s, x, y);
    });
    txt_->MouseUp.handle([this](rt::Integer& b, rt::Integer& s, rt::Single& x, rt::Single& y) {
        MouseUp(b, s, x, y);
    });
    // The label's caption follows the text before the control's Change runs, so a Change handler
    // already sees the label up to date.
    txt_->Change.handle([this] {
        lbl_->setCaption(txt_->Text());
        Change();
    });
    txt_->Click.handle([this] { Click(); });
    txt_->KeyUp.handle([this](rt::Integer& k, rt::Integer& s) { KeyUp(k, s); });
    txt_->KeyDown.handle([this](rt::Integer& k, rt::Integer& s) { KeyDown(k, s); });
    // KeyPress goes through txtKeyPress, which can drop the key after the control's handler has
    // seen it.
    txt_->KeyPress.handle([this](rt::Integer& k) { txtKeyPress(k); });
    // GotFocus is not raised again here; it is only used to select the text.
    txt_->GotFocus.handle([this] { txtGotFocus(); });
    built_ = true;
}

// ---------------------------------------------------------------- properties

rt::FontPtr N_TextBox::Font() const {
    return txt_->Font();
}
// The label takes the box's font after the box has set it, and the layout runs again because the
// line height may have changed. The header keeps its own font.
void N_TextBox::setFont(rt::FontPtr f) {
    txt_->setFont(std::move(f));
    lbl_->setFont(txt_->Font());
    LayoutVertical(alignV_);
    PropertyChanged(QStringLiteral("FONT"));
}

rt::Long N_TextBox::ForeColor() const {
    return txt_->ForeColor();
}
void N_TextBox::setForeColor(rt::Long c) {
    txt_->setForeColor(c);
    lbl_->setForeColor(c);
    PropertyChanged(QStringLiteral("ForeColor"));
}

rt::Long N_TextBox::BorderColor() const {
    return shpBorder_->BorderColor();
}
void N_TextBox::setBorderColor(rt::Long c) {
    shpBorder_->setBorderColor(c);
    PropertyChanged(QStringLiteral("BorderColor"));
}

rt::Long N_TextBox::BackColor() const {
    return shpBorder_->BackColor();
}
// The frame and the box take the colour; the label's back colour is not changed here.
void N_TextBox::setBackColor(rt::Long c) {
    shpBorder_->setBackColor(c);
    txt_->setBackColor(c);
    PropertyChanged(QStringLiteral("BackColor"));
}

QString N_TextBox::Text() const {
    return txt_->Text();
}
// The caption is taken from the box after the text is set, so it shows whatever the box holds
// after its Change handler has run.
void N_TextBox::setText(const QString& text) {
    txt_->setText(text);
    lbl_->setCaption(txt_->Text());
    PropertyChanged(QStringLiteral("Text"));
}

rt::Long N_TextBox::AlignementHorizontal() const {
    return txt_->Alignment();
}
// An alignment above 2 is stored as 2, and the label copies the value the box kept.
void N_TextBox::setAlignementHorizontal(rt::Long a) {
    txt_->setAlignment(static_cast<int>(atMostTwo(a)));
    lbl_->setAlignment(txt_->Alignment());
    PropertyChanged(QStringLiteral("AlignementHorizontal"));
}

void N_TextBox::setAlignementVertical(rt::Long a) {
    // Placement 0 puts the text at the top of the frame, 1 in the middle and 2 at the bottom. Any
    // other value leaves the current tops in place.
    alignV_ = rt::CByte(QVariant(atMostTwo(a)));
    LayoutVertical(alignV_);
    PropertyChanged(QStringLiteral("AlignementVertical"));
}

// Only read by txtKeyPress: text set in code is not filtered.
void N_TextBox::setNumberBox(bool on) {
    numberBox_ = on;
    PropertyChanged(QStringLiteral("NumberBox"));
}

void N_TextBox::setSelOnFocus(bool on) {
    selOnFocus_ = on;
    PropertyChanged(QStringLiteral("SelOnFocus"));
}

bool N_TextBox::LabelBox() const {
    return lbl_->Visible();
}
// The getter reads the label's visibility. The box is always given the opposite state.
void N_TextBox::setLabelBox(bool on) {
    lbl_->setVisible(on);
    txt_->setVisible(!on);
    PropertyChanged(QStringLiteral("LabelBox"));
}

bool N_TextBox::Enabled() const {
    return txt_->Enabled();
}
void N_TextBox::setEnabled(bool on) {
    txt_->setEnabled(on);
    lbl_->setEnabled(on);
    PropertyChanged(QStringLiteral("Enabled"));
}

bool N_TextBox::Locked() const {
    return txt_->Locked();
}
void N_TextBox::setLocked(bool on) {
    txt_->setLocked(on);
    PropertyChanged(QStringLiteral("Locked"));
}

QString N_TextBox::PasswordChar() const {
    return txt_->PasswordChar();
}
void N_TextBox::setPasswordChar(const QString& c) {
    // Only the first character is kept, and an empty string stays empty.
    txt_->setPasswordChar(c.left(1));
    PropertyChanged(QStringLiteral("PasswordChar"));
}

bool N_TextBox::Header() const {
    return lblHeader_->Visible();
}
void N_TextBox::setHeader(bool on) {
    // Showing or hiding the header changes the band above the frame, so the layout runs again.
    lblHeader_->setVisible(on);
    LayoutVertical(alignV_);
    PropertyChanged(QStringLiteral("Header"));
}

rt::Long N_TextBox::HeaderAlignement() const {
    return lblHeader_->Alignment();
}
void N_TextBox::setHeaderAlignement(rt::Long a) {
    lblHeader_->setAlignment(static_cast<int>(atMostTwo(a)));
    PropertyChanged(QStringLiteral("HeaderAlignement"));
}

rt::Long N_TextBox::HeaderForeColor() const {
    return lblHeader_->ForeColor();
}
void N_TextBox::setHeaderForeColor(rt::Long c) {
    lblHeader_->setForeColor(c);
    PropertyChanged(QStringLiteral("HeaderForeColor"));
}

rt::Long N_TextBox::HeaderBackColor() const {
    return lblHeader_->BackColor();
}
void N_TextBox::setHeaderBackColor(rt::Long c) {
    lblHeader_->setBackColor(c);
    // The control's own surface takes the header's colour too, so the area around the children
    // matches the header.
    rt::UserControl::setBackColor(c);
    PropertyChanged(QStringLiteral("HeaderBackColor"));
}

rt::FontPtr N_TextBox::HeaderFont() const {
    return lblHeader_->Font();
}
void N_TextBox::setHeaderFont(rt::FontPtr f) {
    // A new header font changes the header's height, and with it the band that LayoutVertical
    // leaves above the frame.
    lblHeader_->setFont(std::move(f));
    LayoutVertical(alignV_);
    PropertyChanged(QStringLiteral("HeaderFont"));
}

QString N_TextBox::HeaderCaption() const {
    return lblHeader_->Caption();
}
void N_TextBox::setHeaderCaption(const QString& caption) {
    lblHeader_->setCaption(caption);
    PropertyChanged(QStringLiteral("HeaderCaption"));
}

void N_TextBox::About() {
    try {
        const QStringList lines = {QLatin1String(kTitle),
                                   QString(),
                                   QStringLiteral("Written by:"),
                                   QLatin1String(kCredit),
                                   QString(),
                                   QStringLiteral("You can freely use this control as you want!")};
        // A runtime error raised by the message box is swallowed, so About never fails.
        rt::MsgBox(lines.join(QStringLiteral("\r\n")), rt::vbInformation);
    } catch (const rt::RuntimeError&) {
    }
}

// ---------------------------------------------------------------- the box

void N_TextBox::txtKeyPress(rt::Integer& keyAscii) {
    // The control's KeyPress handler runs first and may change the key; the filter then applies to
    // whatever key it left. Setting the key to 0 drops it. Codes 48 to 57 are the digits and 8 is
    // Backspace, so a minus sign or a decimal point is refused.
    KeyPress(keyAscii);
    // Only what non-negative whole numbers are typed with: digits, Backspace.
    if (numberBox_ && !(keyAscii >= 48 && keyAscii <= 57) && keyAscii != 8) keyAscii = 0;
}

void N_TextBox::txtGotFocus() {
    if (!selOnFocus_) return;
    txt_->setSelStart(0);
    // The selection length counts the UTF-16 units that QString holds.
    txt_->setSelLength(static_cast<int>(txt_->Text().size()));
}

// ---------------------------------------------------------------- layout

void N_TextBox::UserControl_Resize() {
    // Resizes that come before the end of construction are ignored.
    if (!built_) return;
    // Setting the size here resizes the control again: that nested pass
    // lays out with the corrected size, then this one goes on.
    if (twipsRect().width() < 300)
        setTwipsRect(QRectF(twipsRect().topLeft(), QSizeF(300, twipsRect().height())));
    // The smallest size is 300 by 60 twips.
    if (twipsRect().height() < 60)
        setTwipsRect(QRectF(twipsRect().topLeft(), QSizeF(twipsRect().width(), 60)));
    shpBorder_->setWidth(twipsRect().width());
    // The box is 90 twips narrower than the frame. With the box's left at 45 this leaves 45 twips
    // on each side: a 2610-wide control gives a box 2520 wide.
    txt_->setWidth(shpBorder_->Width() - 90);
    LayoutVertical(alignV_);
}

void N_TextBox::LayoutVertical(rt::Byte placement) {
    // The header takes the natural size of its caption and keeps it.
    lblHeader_->setAutoSize(true);
    lblHeader_->setAutoSize(false);
    // With the header visible and 195 twips high, the band is 210 twips; with the header hidden,
    // the band is 0.
    const double band = lblHeader_->Visible() ? rt::roundHalfEven(lblHeader_->Height() + 15) : 0.0;
    lblHeader_->setLeft(0);
    lblHeader_->setTop(0);
    lblHeader_->setWidth(shpBorder_->Width());
    shpBorder_->setTop(band);
    // A control lower than the header band keeps an empty frame.
    shpBorder_->setHeight(std::max(0.0, twipsRect().height() - band));
    lbl_->setAutoSize(true);
    lbl_->setAutoSize(false);
    const double frameTop = shpBorder_->Top();
    const double frameHeight = shpBorder_->Height();
    switch (placement) {
        case 0:
            txt_->setTop(frameTop + 15);
            lbl_->setTop(frameTop + 15);
            break;
        case 1:
            // Centred: with a frame 615 high at top 0 and a label 375 high, the label's top is
            // (615 - 375) / 2 = 120. The box then takes the label's top.
            lbl_->setTop((frameHeight - lbl_->Height()) / 2 + frameTop);
            txt_->setTop(lbl_->Top());
            break;
        case 2:
            lbl_->setTop(frameHeight - lbl_->Height() + frameTop - 15);
            txt_->setTop(lbl_->Top());
            break;
        default:
            break;
    }
    // The label copies the box's width and left, so it covers the same spot when the two change
    // places.
    lbl_->setWidth(txt_->Width());
    lbl_->setLeft(txt_->Left());
    // The smallest height the box takes: one line of its font.
    txt_->setHeight(0);
}

// ---------------------------------------------------------------- settings

void N_TextBox::UserControl_InitProperties() {
    // Defaults for a new instance. ReadProperties uses the same defaults for keys that are not
    // found.
    numberBox_ = false;
    selOnFocus_ = true;
    alignV_ = 1;
}

void N_TextBox::UserControl_ReadProperties(rt::PropertyBag& bag) {
    // Each key is looked up in the bag, and def is used when the bag does not have it.
    auto read = [&](const char* key, const QVariant& def) {
        return bag.ReadProperty(QLatin1String(key), def);
    };
    txt_->setText(rt::CStr(read("Text", QString())));
    lbl_->setCaption(txt_->Text());
    txt_->setAlignment(rt::CInt(read("AlignementHorizontal", 1)));
    lbl_->setAlignment(txt_->Alignment());
    numberBox_ = rt::CBool(read("NumberBox", false));
    // The placement is read before the layout call that follows, so the text and the label land at
    // the stored placement.
    alignV_ = rt::CByte(read("AlignementVertical", 1));
    LayoutVertical(alignV_);
    txt_->setLocked(rt::CBool(read("Locked", false)));
    txt_->setEnabled(rt::CBool(read("Enabled", true)));
    lbl_->setEnabled(txt_->Enabled());
    txt_->setForeColor(rt::CLng(read("ForeColor", kBlue)));
    lbl_->setForeColor(txt_->ForeColor());
    shpBorder_->setBorderColor(rt::CLng(read("BorderColor", kBlue)));
    shpBorder_->setBackColor(rt::CLng(read("BackColor", kWhite)));
    txt_->setBackColor(shpBorder_->BackColor());
    lbl_->setBackColor(shpBorder_->BackColor());
    // The font is saved, so it comes back before the label takes it.
    txt_->setFont(storedFont(read("FONT", QVariant()), txt_->Font()));
    lbl_->setFont(txt_->Font());
    // Unlike setPasswordChar, the stored value is passed through without being cut to one
    // character.
    txt_->setPasswordChar(rt::CStr(read("PasswordChar", QString())));
    lbl_->setVisible(rt::CBool(read("LabelBox", false)));
    txt_->setVisible(!lbl_->Visible());
    selOnFocus_ = rt::CBool(read("SelOnFocus", true));
    // Shown after the layout above: the frame makes room at the next one.
    lblHeader_->setVisible(rt::CBool(read("Header", false)));
    lblHeader_->setAlignment(rt::CInt(read("HeaderAlignement", 1)));
    lblHeader_->setForeColor(rt::CLng(read("HeaderForeColor", kBlue)));
    lblHeader_->setBackColor(rt::CLng(read("HeaderBackColor", kWhite)));
    rt::UserControl::setBackColor(lblHeader_->BackColor());
    lblHeader_->setFont(storedFont(read("HeaderFont", QVariant()), lblHeader_->Font()));
    // With no stored caption, the header keeps its current caption, which is "Header" from the
    // constructor.
    lblHeader_->setCaption(rt::CStr(read("HeaderCaption", lblHeader_->Caption())));
}

void N_TextBox::UserControl_WriteProperties(rt::PropertyBag& bag) {
    auto write = [&](const char* key, const QVariant& v) {
        bag.WriteProperty(QLatin1String(key), v);
    };
    // Alignments are saved as rt::Integer.
    auto integer = [](int v) { return QVariant::fromValue(static_cast<rt::Integer>(v)); };
    write("Text", txt_->Text());
    write("AlignementHorizontal", integer(txt_->Alignment()));
    write("NumberBox", numberBox_);
    // The vertical placement is saved with the Byte type it is held in.
    write("AlignementVertical", QVariant::fromValue(alignV_));
    write("Locked", txt_->Locked());
    write("Enabled", txt_->Enabled());
    write("ForeColor", txt_->ForeColor());
    write("BorderColor", shpBorder_->BorderColor());
    write("BackColor", shpBorder_->BackColor());
    // Fonts are saved as QFont, the one type storedFont accepts when they are read back.
    write("FONT", txt_->Font()->qfont());
    write("PasswordChar", txt_->PasswordChar());
    write("LabelBox", lbl_->Visible());
    write("SelOnFocus", selOnFocus_);
    write("Header", lblHeader_->Visible());
    write("HeaderAlignement", integer(lblHeader_->Alignment()));
    write("HeaderForeColor", lblHeader_->ForeColor());
    write("HeaderBackColor", lblHeader_->BackColor());
    write("HeaderFont", lblHeader_->Font()->qfont());
    write("HeaderCaption", lblHeader_->Caption());
}

}  // namespace controls
