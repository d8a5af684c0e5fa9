// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The widgets of TForm1, built from the layout table in its creation order.

#include "desktop/Unit1.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QStringList>

#include <optional>
#include <vector>

#include "desktop/accessible_roles.h"
#include "desktop/focus_ring.h"
#include "desktop/grey_map.h"
#include "desktop/intro_text.h"
#include "desktop/plot_image.h"
#include "desktop/qt_text.h"
#include "desktop/zoom_bar.h"
#include "ui/layout.h"

// Outside any namespace, as Q_INIT_RESOURCE requires. The assets live in a static
// library, whose linker would drop them unless something refers to them.
static void LoadAssets()
{
    Q_INIT_RESOURCE(lumidip);
    Q_INIT_RESOURCE(intro_pictures);
}

namespace lumidip {
namespace {

using layout::ControlKind;

QColor Colour(Rgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

// Drawn from intro.svg at build time, at one and two pixels per point: rendering its
// hundred text pieces here took most of the start-up. A screen of more than one pixel
// per point gets the finer picture, so the text stays crisp there too. The pixels are
// taken in place from the resource, a binary grey map: an image reader would first look
// through all of Qt's image plugins.
QPixmap IntroPicture(QSize size, qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    const QResource resource(scale == 2 ? QStringLiteral(":/intro@2x.pgm") : QStringLiteral(":/intro.pgm"));
    const QByteArray bytes = resource.uncompressedData();
    const std::optional<GreyMap> map =
        ReadGreyMap({bytes.constData(), static_cast<std::size_t>(bytes.size())}, size.width() * scale,
                    size.height() * scale);
    if (!map) {
        return {};
    }
    const auto* first = reinterpret_cast<const uchar*>(bytes.constData() + map->PixelsAt);
    QPixmap picture = QPixmap::fromImage(QImage(first, map->Width, map->Height, map->Width, QImage::Format_Grayscale8));
    picture.setDevicePixelRatio(scale);
    return picture;
}

// The words of the picture, read from the same SVG by the build, so a sentence is
// written once.
IntroText IntroWords()
{
    QFile words(QStringLiteral(":/intro_words.json"));
    words.open(QIODevice::ReadOnly);
    return ReadIntroText(words.readAll());
}

QWidget* CreatePanel(QWidget* parent, const layout::Control& control)
{
    auto* panel = new Panel(parent);
    if (control.RaisedBevel) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
    }
    return panel;
}

QWidget* CreateLabel(QWidget* parent, const layout::Control& control)
{
    auto* label = new QLabel(Text(control.Caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* CreateButton(QWidget* parent, const layout::Control& control)
{
    return new QPushButton(Text(control.Caption), parent);
}

// A flat one-pixel border in the text's colour tells the results apart from the sunken
// input fields. A style sheet is what draws that border, and it paints over the palette,
// so it carries the table's colours itself.
QWidget* CreateResultField(QWidget* parent, const layout::Control& control)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    const Rgb background = control.Background.value_or(White);
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; }")
                             .arg(Colour(control.TextColour).name(), Colour(background).name()));
    return field;
}

QWidget* CreateZoomBar(QWidget* parent, const layout::Control& control)
{
    auto* bar = new ZoomBar(parent);
    bar->setRange(control.Range.Minimum, control.Range.Maximum);
    bar->setSingleStep(control.Range.SingleStep);
    bar->setPageStep(control.Range.PageStep);
    bar->setValue(control.Range.Position);
    return bar;
}

QWidget* CreateIntroPicture(QWidget* parent, const layout::Control& control)
{
    auto* image = new QLabel(parent);
    image->setPixmap(IntroPicture({control.Bounds.Width, control.Bounds.Height}, image->devicePixelRatio()));
    const IntroText words = IntroWords();
    image->setAccessibleName(words.Title);
    image->setAccessibleDescription(words.Body);
    return image;
}

QFont Font(layout::TextFont style)
{
    QFont font;
    QStringList families;
    for (const std::string_view family : layout::FontFamilies) {
        families << Text(family);
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(style.Pixels);
    font.setBold(style.Bold);
    return font;
}

void Dress(QWidget& widget, const layout::Control& control)
{
    widget.setFont(Font(control.Font));
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, Colour(control.TextColour));
    }
    // The style draws a radio button's dot and a check box's tick in the text colour on
    // the indicator's white: they take the application's dark text, whatever colour the
    // caption has, and not the white the window hands down to them.
    const bool choice = control.Kind == ControlKind::RadioButton || control.Kind == ControlKind::CheckBox;
    palette.setColor(QPalette::Text,
                     choice ? QGuiApplication::palette().color(QPalette::Text) : Colour(control.TextColour));
    if (control.Background) {
        const bool field = control.Kind == ControlKind::Edit || control.Kind == ControlKind::ResultEdit;
        palette.setColor(field ? QPalette::Base : QPalette::Window, Colour(*control.Background));
        widget.setAutoFillBackground(!field);
    }
    widget.setPalette(palette);
    const std::string name = layout::ScreenReaderName(control);
    if (!name.empty()) {
        widget.setAccessibleName(Text(name));
    }
}

}  // namespace

QWidget* TForm1::CreateControl(const layout::Control& control, QWidget* parent)
{
    switch (control.Kind) {
    case ControlKind::Form:
        break;
    case ControlKind::Panel:
        return CreatePanel(parent, control);
    case ControlKind::Label:
        return CreateLabel(parent, control);
    case ControlKind::RadioButton: {
        auto* button = new QRadioButton(Text(control.Caption), parent);
        button->setChecked(control.Checked);
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(Text(control.Caption), parent);
        box->setChecked(control.Checked);
        return box;
    }
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::ResultEdit:
        return CreateResultField(parent, control);
    case ControlKind::Button:
        return CreateButton(parent, control);
    case ControlKind::ScrollBar:
        return CreateZoomBar(parent, control);
    case ControlKind::Image:
        // The plot area shows the window's own picture; the intro page shows its drawing.
        if (control.Role == layout::Purpose::Plot) {
            return new PlotImage(parent, window_.Surface(), window_.Curves());
        }
        return CreateIntroPicture(parent, control);
    case ControlKind::Rule:
        return new Rule(parent);
    }
    return nullptr;
}

void TForm1::CreateControls()
{
    LoadAssets();
    InstallAccessibleRoles();
    const layout::Control& form = layout::ControlNamed("Form1");
    setObjectName(Text(form.Name));
    setWindowTitle(Text(form.Caption));
    Dress(*this, form);
    // Without a window manager a request to maximise does nothing, and the window must
    // still show every panel.
    resize(form.Bounds.Width, form.Bounds.Height);
    controls_.insert(objectName(), this);

    for (const layout::Control& control : layout::Controls()) {
        if (control.Kind == ControlKind::Form) {
            continue;
        }
        QWidget* widget = CreateControl(control, controls_.value(Text(control.Parent)));
        widget->setObjectName(Text(control.Name));
        widget->setGeometry(control.Bounds.Left, control.Bounds.Top, control.Bounds.Width, control.Bounds.Height);
        Dress(*widget, control);
        controls_.insert(widget->objectName(), widget);
    }
    for (const layout::Control& control : layout::Controls()) {
        if (!control.LabelFor.empty()) {
            Widget<QLabel>(control.Name).setBuddy(&Widget<QWidget>(control.LabelFor));
        }
    }
    plot_ = &Widget<PlotImage>(layout::ControlFor(layout::Purpose::Plot).Name);
    new FocusRing(*this);
}

// Qt makes the radio buttons of one stop a single stop by itself: Tab lands on the
// checked one. The arrow keys among them are the core's. A flowed panel's stops go in
// the order its controls stand.
void TForm1::SetTabOrder()
{
    QWidget* previous = nullptr;
    for (const layout::TabStop& stop : layout::TabStopsIn(arranged_)) {
        for (const std::string_view name : stop) {
            QWidget* next = &Widget<QWidget>(name);
            if (previous != nullptr) {
                setTabOrder(previous, next);
            }
            previous = next;
        }
    }
}

}  // namespace lumidip
