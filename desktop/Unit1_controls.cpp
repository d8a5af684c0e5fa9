// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The controls of TForm1 at their designer places, in their creation order.

#include "desktop/Unit1.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>

#include <cstddef>
#include <iterator>
#include <string_view>

#include "model/presets.h"
#include "desktop/accessible_roles.h"
#include "desktop/form_controls.h"
#include "desktop/intro_text.h"
#include "desktop/plot_image.h"
#include "desktop/zoom_bar.h"

// Outside any namespace, as Q_INIT_RESOURCE requires. The assets live in a static
// library, whose linker would drop them unless something refers to them.
static void LoadAssets()
{
    Q_INIT_RESOURCE(lumidip);
    Q_INIT_RESOURCE(intro_pictures);
}

namespace lumidip {
namespace {

using form::Place;

const QColor WindowColour(60, 60, 60);  // 3947580
const QColor PanelColour(91, 91, 91);   // 5987163
const QColor WhiteColour(255, 255, 255);

constexpr int IntroWidth = 735;
constexpr int IntroHeight = 671;

QFrame* CreatePanel(QWidget* parent, const char* name, QRect geometry, QColor colour)
{
    auto* panel = Place<Panel>(parent, name, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    form::SetBackground(panel, colour);
    return panel;
}

QLabel* CreateLabel(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* label = Place<QLabel>(parent, name, geometry);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* CreateWhiteLabel(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    QLabel* label = CreateLabel(parent, name, geometry, text);
    form::SetTextColour(label, WhiteColour);
    return label;
}

QPushButton* CreateButton(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setText(text);
    // Enter presses the focused button, as Space does; outside a dialog Qt would ignore it.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* CreateResultField(QWidget* parent, const char* name, QRect geometry)
{
    auto* field = Place<QLineEdit>(parent, name, geometry);
    field->setReadOnly(true);
    // A flat one-pixel border tells the results apart from the sunken input fields.
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; background: white; }"));
    return field;
}

QCheckBox* CreateCurveChoice(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* box = Place<QCheckBox>(parent, name, geometry);
    box->setText(text);
    box->setFont(form::Regular(form::WindowFont()));
    form::SetTextColour(box, WhiteColour);
    return box;
}

ZoomBar* CreateZoomBar(QWidget* parent, const char* name, QRect geometry, int minimum, int maximum, int position)
{
    auto* bar = Place<ZoomBar>(parent, name, geometry);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(position);
    return bar;
}

QLabel* CreateCredit(QWidget* parent, const char* name, QRect geometry)
{
    QLabel* label = CreateWhiteLabel(parent, name, geometry, QStringLiteral("© 2026 Lumidip-Team"));
    label->setFont(form::WithPixelSize(form::Regular(form::WindowFont()), 11));
    return label;
}

// Drawn from intro.svg at build time, at one and two pixels per point: rendering its
// hundred text pieces here took most of the start-up. A screen of more than one pixel
// per point gets the finer picture, so the text stays crisp there too. The pixels are
// taken in place from the resource, a binary grey map (a short header, then one byte per
// pixel): an image reader would first look through all of Qt's image plugins.
QPixmap IntroPicture(qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    const QResource map(scale == 2 ? QStringLiteral(":/intro@2x.pgm") : QStringLiteral(":/intro.pgm"));
    const QByteArray bytes = map.uncompressedData();
    const int width = IntroWidth * scale;
    const int height = IntroHeight * scale;
    const qsizetype pixels = qsizetype{width} * height;
    if (bytes.size() < pixels) {
        return {};
    }
    const auto* first = reinterpret_cast<const uchar*>(bytes.constData() + (bytes.size() - pixels));
    QPixmap picture = QPixmap::fromImage(QImage(first, width, height, width, QImage::Format_Grayscale8));
    picture.setDevicePixelRatio(scale);
    return picture;
}

// The words of the picture come from the same SVG, so a sentence is written once.
IntroText IntroWords()
{
    QFile svg(QStringLiteral(":/intro.svg"));
    svg.open(QIODevice::ReadOnly);
    return ReadIntroText(svg.readAll());
}

}  // namespace

void TForm1::CreateControls()
{
    LoadAssets();
    InstallAccessibleRoles();
    setWindowTitle(QStringLiteral("Lumidip"));
    setFont(form::WindowFont());
    form::SetBackground(this, WindowColour);
    // The layout ends at 993, 701; without a window manager a request to maximise does
    // nothing, and the window must still show every panel.
    resize(1001, 709);

    CreatePlotPanel();
    CreatePlanetPanel();
    CreateZoomPanel();
    CreateParameterPanel();
    CreateResultPanel();
    CreateCreditPanel();
    CreateIntroPage();
}

void TForm1::CreatePlotPanel()
{
    Panel1 = Place<Panel>(this, "Panel1", {8, 8, 750, 500});
    form::SetBackground(Panel1, Qt::white);
    // No heading of its own: it holds the plot and nothing else.
    Panel1->setAccessibleName(QStringLiteral("Zeichenfläche"));
    Image1 = Place<PlotImage>(Panel1, "Image1", {0, 0, 750, 500});
    Image1->setAccessibleName(QStringLiteral("Lichtkurve"));
}

QRadioButton* TForm1::CreatePlanetChoice(const char* name, QRect geometry)
{
    auto* button = Place<QRadioButton>(Panel2, name, geometry);
    const std::string_view caption = PresetOf(*button).Caption;
    button->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    return button;
}

void TForm1::CreatePlanetPanel()
{
    Panel2 = CreatePanel(this, "Panel2", {766, 8, 225, 257}, PanelColour);
    form::SetTextColour(Panel2, WhiteColour);
    Label6 = CreateLabel(Panel2, "Label6", {64, 16, 87, 16}, QStringLiteral("Exoplaneten"));
    Panel2->setAccessibleName(Label6->text());
    RadioButton2 = CreatePlanetChoice("RadioButton2", {40, 48, 113, 17});
    RadioButton3 = CreatePlanetChoice("RadioButton3", {40, 80, 113, 17});
    RadioButton4 = CreatePlanetChoice("RadioButton4", {40, 112, 113, 17});
    RadioButton5 = CreatePlanetChoice("RadioButton5", {40, 144, 113, 17});
    RadioButton6 = CreatePlanetChoice("RadioButton6", {40, 176, 121, 17});
    Shape1 = Place<Rule>(Panel2, "Shape1", {8, 208, 209, 1});
    form::SetBackground(Shape1, WhiteColour);
    RadioButton1 = CreatePlanetChoice("RadioButton1", {40, 224, 113, 17});
    RadioButton2->setChecked(true);
}

void TForm1::CreateZoomPanel()
{
    Panel3 = CreatePanel(this, "Panel3", {8, 516, 353, 185}, PanelColour);
    // Its labels name the two bars; the panel holds them and the buttons beside.
    Panel3->setAccessibleName(QStringLiteral("Zoom und Befehle"));
    Label8 = CreateWhiteLabel(Panel3, "Label8", {22, 17, 51, 16}, QStringLiteral("y-zoom"));
    ScrollBar1 = CreateZoomBar(Panel3, "ScrollBar1", {24, 37, 161, 12}, 20, 300, 60);
    Label7 = CreateWhiteLabel(Panel3, "Label7", {21, 65, 52, 16}, QStringLiteral("x-Zoom"));
    ScrollBar2 = CreateZoomBar(Panel3, "ScrollBar2", {24, 85, 161, 12}, 20, 90, 55);
    Label8->setBuddy(ScrollBar1);
    Label7->setBuddy(ScrollBar2);
    Button4 = CreateButton(Panel3, "Button4", {224, 16, 105, 25}, QStringLiteral("Löschen"));
    Button5 = CreateButton(Panel3, "Button5", {224, 56, 105, 25}, QStringLiteral("Info"));
    Button6 = CreateButton(Panel3, "Button6", {224, 96, 105, 25}, QStringLiteral("Clipboard"));
    Button2 = CreateButton(Panel3, "Button2", {224, 136, 105, 25}, QStringLiteral("Ende"));
}

void TForm1::CreateParameterPanel()
{
    Panel4 = CreatePanel(this, "Panel4", {766, 272, 225, 236}, PanelColour);
    Label9 = CreateWhiteLabel(Panel4, "Label9", {56, 8, 136, 16}, QStringLiteral("Parameter-Eingabe"));
    Panel4->setAccessibleName(Label9->text());
    Label1 = CreateWhiteLabel(Panel4, "Label1", {16, 47, 95, 16}, QStringLiteral("Limb-Coeff u1"));
    Edit3 = Place<QLineEdit>(Panel4, "Edit3", {120, 41, 81, 24});
    Label2 = CreateWhiteLabel(Panel4, "Label2", {16, 95, 95, 16}, QStringLiteral("Limb-Coeff u2"));
    Edit4 = Place<QLineEdit>(Panel4, "Edit4", {120, 89, 81, 24});
    Label3 = CreateWhiteLabel(Panel4, "Label3", {16, 143, 96, 16}, QStringLiteral("Ratio (Rp/Rs)"));
    Edit5 = Place<QLineEdit>(Panel4, "Edit5", {120, 137, 81, 24});
    Label4 = CreateWhiteLabel(Panel4, "Label4", {16, 191, 60, 16}, QStringLiteral("Impact b"));
    Edit6 = Place<QLineEdit>(Panel4, "Edit6", {120, 185, 81, 24});
    Label1->setBuddy(Edit3);
    Label2->setBuddy(Edit4);
    Label3->setBuddy(Edit5);
    Label4->setBuddy(Edit6);
}

void TForm1::CreateResultPanel()
{
    Panel5 = CreatePanel(this, "Panel5", {368, 516, 329, 185}, PanelColour);
    // "Helligkeitsverlust" heads the results only, not the compute button and curve choice.
    Panel5->setAccessibleName(QStringLiteral("Berechnung"));
    Button1 = CreateButton(Panel5, "Button1", {46, 16, 235, 25}, QStringLiteral("Kurve berechnen und zeichnen"));
    Label5 = CreateWhiteLabel(Panel5, "Label5", {207, 65, 102, 16}, QStringLiteral("Helligkeitsverlust"));
    Label5->setFont(form::Regular(form::WindowFont()));
    CheckBox1 = CreateCurveChoice(Panel5, "CheckBox1", {16, 88, 161, 17}, QStringLiteral("mit Randverdunkelung"));
    Edit1 = CreateResultField(Panel5, "Edit1", {227, 85, 62, 22});
    CheckBox2 = CreateCurveChoice(Panel5, "CheckBox2", {16, 128, 169, 17}, QStringLiteral("ohne Randverdunkelung"));
    Edit2 = CreateResultField(Panel5, "Edit2", {227, 125, 62, 22});
    CheckBox1->setChecked(true);
    // Each result sits in the row of its curve under the one heading "Helligkeitsverlust".
    Label5->setBuddy(Edit1);
    Edit1->setAccessibleName(Label5->text() + u' ' + CheckBox1->text());
    Edit2->setAccessibleName(Label5->text() + u' ' + CheckBox2->text());
}

void TForm1::CreateCreditPanel()
{
    Panel7 = CreatePanel(this, "Panel7", {704, 516, 289, 185}, PanelColour);
    Panel7->setAccessibleName(QStringLiteral("Urheber"));
    Label13 = CreateCredit(Panel7, "Label13", {160, 168, 119, 13});
}

void TForm1::CreateIntroPage()
{
    Panel8 = CreatePanel(this, "Panel8", {8, 8, 985, 693}, PanelColour);
    Panel8->setAccessibleName(QStringLiteral("Einführung"));
    Image2 = Place<QLabel>(Panel8, "Image2", {10, 10, IntroWidth, IntroHeight});
    Image2->setPixmap(IntroPicture(Image2->devicePixelRatio()));
    const IntroText words = IntroWords();
    Image2->setAccessibleName(words.Title);
    Image2->setAccessibleDescription(words.Body);
    Button7 = CreateButton(Panel8, "Button7", {784, 296, 153, 41}, QStringLiteral("zur Simulation"));
    Label14 = CreateCredit(Panel8, "Label14", {856, 664, 119, 13});
}

void TForm1::SetTabOrder()
{
    // The tab numbers within each panel, and the panels in the order Panel1 … Panel8.
    QWidget* const order[] = {
        RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6,
        Button2, Button6, Button5, ScrollBar1, ScrollBar2, Button4,
        Edit3, Edit4, Edit5, Edit6,
        Button1, Edit1, CheckBox1, CheckBox2, Edit2,
        Button7,
    };
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace lumidip
