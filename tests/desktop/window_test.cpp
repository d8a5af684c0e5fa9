// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <QtTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/error.h"
#include "model/transit.h"
#include "render/plot_curve.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"
#include "desktop/Unit1.h"
#include "desktop/error_box.h"
#include "desktop/intro_text.h"
#include "desktop/plot_image.h"
#include "tests/scenarios/scenarios.h"
#include "tests/scenarios/shown.h"
#include "tests/scenarios/window_player.h"
#include "ui/layout.h"
#include "ui/window.h"

using lumidip::CurveKind;
using lumidip::PlotSurface;
using lumidip::TransitParameters;

namespace {

const TransitParameters DefaultPlanet{0.4378, 0.1538, 0.05574, 0.19};

lumidip::ZoomScales Scales(int yZoom, int xZoom, double yFactor = 1.0)
{
    lumidip::ZoomScales scales;
    scales.SetYFactor(yFactor);
    scales.SetYZoom(yZoom);
    scales.SetXZoom(xZoom);
    return scales;
}

QImage Copy(const PlotSurface& surface)
{
    const auto* bits = reinterpret_cast<const uchar*>(surface.Bits());
    return QImage(bits, PlotSurface::Width, PlotSurface::Height, PlotSurface::Width * 4, QImage::Format_RGB32).copy();
}

// The picture the core draws for these curves, without a window.
QImage CorePicture(const lumidip::ZoomScales& scales, const TransitParameters& parameters,
                   const std::vector<CurveKind>& kinds)
{
    PlotSurface surface;
    for (CurveKind kind : kinds) {
        lumidip::PlotCurve(surface, scales, parameters, kind);
    }
    return Copy(surface);
}

QImage White()
{
    QImage white(PlotSurface::Width, PlotSurface::Height, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// WCAG's relative luminance of a colour, and the contrast of two.
double Luminance(QRgb pixel)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(QRgb a, QRgb b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Where the table puts the control, in the window's coordinates.
QRect InWindow(const lumidip::layout::Control& control)
{
    QRect box(control.Bounds.Left, control.Bounds.Top, control.Bounds.Width, control.Bounds.Height);
    for (std::string_view parent = control.Parent; !parent.empty();) {
        const lumidip::layout::Control& outer = lumidip::layout::ControlNamed(parent);
        box.translate(outer.Bounds.Left, outer.Bounds.Top);
        parent = outer.Parent;
    }
    return box;
}

QImage Rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the error box showed, if one came up.
struct Box {
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    qsizetype ButtonCount = 0;
    QString Title;
    QString Text;
};

// Closes the first modal box that comes up while it lives, after recording it. It looks
// at every turn of the event loop, so the box's own loop (inside the handler) finds it.
class BoxCloser {
public:
    BoxCloser()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            ++count_;
            texts_.push_back(box->text().toStdString());
            seen_ = Box{box->textFormat(), box->icon(), box->standardButtons(), box->buttons().size(), box->windowTitle(), box->text()};
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                box->reject();
            }
        });
        timer_.start();
    }

    // What came up before now; the event loop is turned once so that a box shown by a
    // handler still running cannot be missed.
    std::optional<Box> Seen()
    {
        QCoreApplication::processEvents();
        return seen_;
    }

    int Count() const { return count_; }

    // The messages of the boxes that came up since the last call, in their order.
    std::vector<std::string> TakeTexts()
    {
        QCoreApplication::processEvents();
        return std::exchange(texts_, {});
    }

private:
    QTimer timer_;
    std::vector<std::string> texts_;
    std::optional<Box> seen_;
    int count_ = 0;
};

// A slider's auto-repeat, which QAbstractSlider shows only to its subclasses: the action
// its timer runs while an arrow or the trough is held.
struct SliderRepeat : QAbstractSlider {
    using QAbstractSlider::repeatAction;
};

QAbstractSlider::SliderAction RepeatActionOf(const QAbstractSlider& slider)
{
    constexpr auto repeatAction = &SliderRepeat::repeatAction;
    return (slider.*repeatAction)();
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<lumidip::TForm1> form;

    template <typename Control = QWidget>
    Control& Get(const char* name)
    {
        auto* control = form->findChild<Control*>(QLatin1String(name));
        if (control == nullptr) {
            qFatal("no control %s of the expected kind", name);
        }
        return *control;
    }

    QLineEdit& Edit(const char* name) { return Get<QLineEdit>(name); }
    const PlotSurface& Surface() { return Get<lumidip::PlotImage>("Image1").Surface(); }
    QImage Shown() { return Rgb32(Get("Image1").grab().toImage()); }
    QImage Picture() { return Get<lumidip::PlotImage>("Image1").Picture(); }

    void Click(const char* name) { QTest::mouseClick(&Get(name), Qt::LeftButton); }

    void SetChecked(const char* name, bool checked)
    {
        if (Get<QCheckBox>(name).isChecked() != checked) {
            Click(name);
        }
    }

    // The control on top at a point of the window: a descendant of this panel?
    bool OnTop(const char* panel, QPoint inWindow)
    {
        const QWidget* top = form->childAt(inWindow);
        return top != nullptr && (top == &Get(panel) || Get(panel).isAncestorOf(top));
    }

    QPoint CentreOf(QScrollBar& bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        option.upsideDown = bar.invertedAppearance();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
    }


    // A step of the scenario set, worked through the widgets as a user works them.
    void PlayStep(const lumidip::scenarios::Action& step)
    {
        static const std::map<std::string, const char*> Buttons{
            {"start", "Button7"}, {"info", "Button5"}, {"compute", "Button1"}, {"clear", "Button4"}};
        const auto argument = [&step](std::size_t i) -> const std::string& { return step.Arguments.at(i); };
        const std::string& verb = step.Verb;
        if (Buttons.contains(verb)) {
            Click(Buttons.at(verb));
        } else if (verb == "planet") {
            Click(argument(0).c_str());
        } else if (verb == "field") {
            Edit(argument(0).c_str()).setFocus();
            Edit(argument(0).c_str()).setText(QString::fromStdString(argument(1)));
        } else if (verb == "check") {
            SetChecked(argument(0).c_str(), argument(1) == "1");
        } else if (verb == "yzoom" || verb == "xzoom") {
            QScrollBar& bar = Get<QScrollBar>(verb == "yzoom" ? "ScrollBar1" : "ScrollBar2");
            bar.setFocus();
            bar.setValue(std::stoi(argument(0)));
        } else if (verb == "focus") {
            Get(argument(0).c_str()).setFocus();
        } else if (verb == "key") {
            static const std::map<std::string, Qt::Key> Keys{
                {"Tab", Qt::Key_Tab},   {"Shift+Tab", Qt::Key_Tab}, {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space},
                {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},    {"Right", Qt::Key_Right}};
            const std::string& key = argument(0);
            QVERIFY2(Keys.contains(key), key.c_str());
            QTest::keyClick(QApplication::focusWidget(), Keys.at(key),
                            key == "Shift+Tab" ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            QFAIL(verb.c_str());
        }
    }

    static QAccessible::Role QtRole(const std::string& role)
    {
        static const std::map<std::string, QAccessible::Role> Roles{
            {"window", QAccessible::Window},           {"grouping", QAccessible::Grouping},
            {"label", QAccessible::StaticText},        {"radio button", QAccessible::RadioButton},
            {"check box", QAccessible::CheckBox},      {"text", QAccessible::EditableText},
            {"push button", QAccessible::PushButton},  {"scroll bar", QAccessible::ScrollBar},
            {"graphic", QAccessible::Graphic},         {"separator", QAccessible::Separator},
        };
        return Roles.at(role);
    }

    // The Tab key's way from the first stop, until it comes back there.
    std::vector<std::string> TabWalk(const std::string& first, std::size_t limit)
    {
        Get(first.c_str()).setFocus();
        std::vector<std::string> walked{first};
        for (std::size_t i = 0; i < limit; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const std::string now = QApplication::focusWidget()->objectName().toStdString();
            if (now == first) {
                return walked;
            }
            walked.push_back(now);
        }
        return walked;
    }

    // What of the core's window at this moment of the scenario the widgets do not show.
    QStringList DifferencesFromCore(const lumidip::scenarios::Shown& core, const PlotSurface& surface, BoxCloser& closer,
                         const std::vector<std::string>& tabStopsBefore)
    {
        QStringList differences;
        const auto same = [&differences](const auto& face, const auto& expected, const std::string& what) {
            if (!(face == expected)) {
                differences << QString::fromStdString(what);
            }
        };
        for (const auto& [edit, text] : core.Texts) {
            same(Edit(edit.c_str()).text(), QString::fromStdString(text), edit);
        }
        for (const auto& [control, checked] : core.Checks) {
            same(Get<QAbstractButton>(control.c_str()).isChecked(), checked, control);
        }
        for (const auto& [bar, position] : core.Positions) {
            same(Get<QScrollBar>(bar.c_str()).value(), position, bar);
        }
        same(Get("Panel8").isVisible(), core.IntroVisible, "the intro page");
        same(Surface().Empty(), core.Empty, "the plot area's emptiness");
        same(Picture(), Copy(surface), "the picture");
        same(Get("Image1").accessibleDescription().toStdString(), core.Description, "the plot's description");
        same(closer.TakeTexts(), core.Messages, "the error boxes");
        for (const lumidip::scenarios::Heard& heard : core.Accessible) {
            QWidget& widget = heard.Control == "Form1" ? *form : Get(heard.Control.c_str());
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&widget);
            if (heard.Name) {
                same(control->text(QAccessible::Name).toStdString(), *heard.Name, heard.Control + "'s accessible name");
            }
            same(control->role(), QtRole(heard.Role), heard.Control + "'s role");
        }
        if (core.TabStops != tabStopsBefore) {
            same(TabWalk(core.TabStops.front(), core.TabStops.size() + 1), core.TabStops, "the Tab stops");
            if (!core.Focus.empty()) {
                Get(core.Focus.c_str()).setFocus();
            }
        }
        // The window takes the focus back from a closed box once it is active again, as
        // a window manager makes it; the offscreen platform has none.
        if (!core.Messages.empty()) {
            form->activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(form.get()));
        }
        const std::string focus =
            QApplication::focusWidget() == nullptr ? std::string() : QApplication::focusWidget()->objectName().toStdString();
        same(focus, core.Focus, "the focus (" + focus + ", in the core " + core.Focus + ")");
        return differences;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QLocale::system().decimalPoint() == QStringLiteral(","),
                 "the German locale is not in effect: run with LC_ALL=de_DE.UTF-8");
        // As the program's start-up does: the caption of the error boxes.
        QApplication::setApplicationDisplayName(QStringLiteral("Lumidip"));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        form = std::make_unique<lumidip::TForm1>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void startUpShowsTheIntroPageOverTheDefaultPlanet()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Lumidip"));
        QVERIFY(form->width() >= 1001 && form->height() >= 709);
        QVERIFY(Get("Panel8").isVisible());
        for (const char* panel : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel7"}) {
            QVERIFY2(OnTop("Panel8", Get(panel).geometry().center()), panel);
        }
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        // The intro picture and the icon are compiled in.
        const QPixmap intro = Get<QLabel>("Image2").pixmap();
        QCOMPARE(intro.size(), QSize(735, 671));
        QImage blank(intro.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(Rgb32(intro.toImage()) != blank);
        // The icon follows the first frame.
        QTRY_VERIFY(!form->windowIcon().pixmap(32, 32).isNull());

        // Setting up the bars computed the scales but ran no handler: nothing is drawn.
        QCOMPARE(form->Scales().YScale, 60000.0);
        QCOMPARE(form->Scales().XScale, 0.55);
        QCOMPARE(form->Scales().YFactor, 1.0);
        QCOMPARE(Picture(), White());

        Click("Button7");
        QVERIFY(!Get("Panel8").isVisible());
        QVERIFY(OnTop("Panel1", {400, 300}));
        QCOMPARE(Shown(), White());
        // The focus moves on as Tab would: to the checked planet, not the first one.
        QCOMPARE(QApplication::focusWidget(), &Get("RadioButton2"));
    }

    // Every control of the layout table at its place, in its parent, with its caption
    // and its screen-reader name.
    void layoutFollowsTheTable()
    {
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            const QString name = QString::fromUtf8(control.Name.data(), qsizetype(control.Name.size()));
            const QWidget& widget = control.Parent.empty() ? *form : Get(name.toLatin1().constData());
            QCOMPARE(widget.objectName(), name);
            if (control.Parent.empty()) {
                continue;
            }
            const QString parent = QString::fromUtf8(control.Parent.data(), qsizetype(control.Parent.size()));
            QCOMPARE(widget.parentWidget()->objectName(), parent);
            const lumidip::layout::Rect bounds = control.Bounds;
            QCOMPARE(widget.geometry(), QRect(bounds.Left, bounds.Top, bounds.Width, bounds.Height));
            QString shown;
            if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
                shown = label->text();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
                shown = button->text();
            }
            QCOMPARE(shown, QString::fromUtf8(control.Caption.data(), qsizetype(control.Caption.size())));
            const std::string accessible = lumidip::layout::ScreenReaderName(control);
            if (!accessible.empty()) {
                QCOMPARE(widget.accessibleName(), QString::fromStdString(accessible));
            }
        }
    }

    // Typed markup shows in the box exactly as typed, not formatted.
    void errorBoxShowsMarkupAsTyped()
    {
        Click("Button7");
        Edit("Edit5").setText(QStringLiteral("<b>0,1</b>"));
        BoxCloser closer;
        Click("Button1");
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        QCOMPARE(box->Text, QStringLiteral("'<b>0,1</b>' ist kein gültiger Gleitkommawert."));
        QCOMPARE(box->Format, Qt::PlainText);
    }

    // The panels lie in creation order, Panel1 at the bottom and the intro page on top.
    void panelsStackInCreationOrder()
    {
        QStringList panels;
        for (const QObject* child : form->children()) {
            if (child->objectName().startsWith(QLatin1String("Panel"))) {
                panels << child->objectName();
            }
        }
        QCOMPARE(panels, (QStringList{"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel7", "Panel8"}));
    }

    void coloursAndFonts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("pixels");
        const QColor panel(91, 91, 91);
        const QColor white(Qt::white);
        const QColor black(Qt::black);
        const auto row = [](const char* tag, const char* control, QPalette::ColorRole role, QColor colour, bool bold,
                            int pixels) {
            QTest::newRow(tag) << QString::fromLatin1(control) << role << colour << bold << pixels;
        };
        row("window background", "", QPalette::Window, QColor(60, 60, 60), true, 13);
        row("plot panel white", "Panel1", QPalette::Window, white, true, 13);
        row("planet panel", "Panel2", QPalette::Window, panel, true, 13);
        row("intro page", "Panel8", QPalette::Window, panel, true, 13);
        row("planet inherits white bold", "RadioButton6", QPalette::WindowText, white, true, 13);
        row("planet heading inherits white bold", "Label6", QPalette::WindowText, white, true, 13);
        row("white bold label", "Label9", QPalette::WindowText, white, true, 13);
        row("white regular label", "Label5", QPalette::WindowText, white, false, 13);
        row("white regular check box", "CheckBox2", QPalette::WindowText, white, false, 13);
        row("credit 11 px regular", "Label14", QPalette::WindowText, white, false, 11);
        row("button black bold", "Button1", QPalette::ButtonText, black, true, 13);
        row("field black bold", "Edit3", QPalette::Text, black, true, 13);
        row("field white", "Edit3", QPalette::Base, white, true, 13);
        row("rule white", "Shape1", QPalette::Window, white, true, 13);
    }

    void coloursAndFonts()
    {
        QFETCH(QString, control);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(int, pixels);
        const QWidget& widget = control.isEmpty() ? *form : Get(control.toLatin1().constData());
        QCOMPARE(widget.palette().color(role), colour);
        QCOMPARE(widget.font().bold(), bold);
        QCOMPARE(widget.font().pixelSize(), pixels);
        // Not DejaVu Sans, whose wider texts would not fit the designer's sizes.
        const QString family = QFontInfo(widget.font()).family();
        QVERIFY2(family == QLatin1String("MS Sans Serif") || family == QLatin1String("Liberation Sans"),
                 qPrintable(family));
    }

    void resultFieldsPaintTheTablesBackground_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Edit1") << QStringLiteral("Edit1");
        QTest::newRow("Edit2") << QStringLiteral("Edit2");
    }

    // Read from what is painted, where a style sheet would paint over the palette: the flat
    // border in the table's text colour, the inside in its background.
    void resultFieldsPaintTheTablesBackground()
    {
        QFETCH(QString, field);
        const QByteArray name = field.toLatin1();
        const std::optional<lumidip::Rgb> background = lumidip::layout::ControlNamed(name.constData()).Background;
        QVERIFY(background);
        const QColor expected(background->Red, background->Green, background->Blue);
        const QImage painted = Get(name.constData()).grab().toImage();
        const lumidip::Rgb border = lumidip::layout::ControlNamed(name.constData()).TextColour;
        QCOMPARE(painted.pixelColor(0, painted.height() / 2), QColor(border.Red, border.Green, border.Blue));
        // Empty at start-up: inside its border the field shows nothing but its background.
        const QRect inside = painted.rect().adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel = painted.pixelColor(x, y);
                QVERIFY2(pixel == expected,
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel.name())));
            }
        }
    }

    void panelsHaveARaisedBevelExceptThePlotPanel()
    {
        QCOMPARE(Get<QFrame>("Panel1").frameShape(), QFrame::NoFrame);
        for (const char* panel : {"Panel2", "Panel3", "Panel4", "Panel5", "Panel7", "Panel8"}) {
            const QFrame& frame = Get<QFrame>(panel);
            QVERIFY2(frame.frameShape() == QFrame::Panel && frame.frameShadow() == QFrame::Raised, panel);
            QCOMPARE(frame.lineWidth(), 1);
        }
    }

    void labelsAreTheBuddiesOfTheirFields()
    {
        const std::pair<const char*, const char*> pairs[] = {
            {"Label1", "Edit3"},      {"Label2", "Edit4"}, {"Label3", "Edit5"}, {"Label4", "Edit6"},
            {"Label8", "ScrollBar1"}, {"Label7", "ScrollBar2"}, {"Label5", "Edit1"},
        };
        for (const auto& [label, field] : pairs) {
            QVERIFY2(Get<QLabel>(label).buddy() == &Get(field), label);
        }
    }

    // The chosen planet's dot and the tick stand out of their indicator's white by 3:1 at
    // least (WCAG's least for such marks), read from the pixels of the window where the
    // table puts each control: around the middle of the indicator, a square a little less
    // high than the control at its left end. An indicator without its mark shows none there.
    void marksAreDarkOnTheirIndicators()
    {
        Click("Button7");
        const QImage shot = Rgb32(form->grab().toImage());
        int marks = 0;
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            if (control.Kind != lumidip::layout::ControlKind::RadioButton &&
                control.Kind != lumidip::layout::ControlKind::CheckBox) {
                continue;
            }
            const QRect box = InWindow(control);
            const QPoint middle(box.left() + (box.height() - 4) / 2, box.top() + box.height() / 2);
            QRgb darkest = qRgb(255, 255, 255);
            QRgb lightest = qRgb(0, 0, 0);
            for (int y = middle.y() - 2; y <= middle.y() + 2; ++y) {
                for (int x = middle.x() - 2; x <= middle.x() + 2; ++x) {
                    const QRgb pixel = shot.pixel(x, y);
                    darkest = Luminance(pixel) < Luminance(darkest) ? pixel : darkest;
                    lightest = Luminance(pixel) > Luminance(lightest) ? pixel : lightest;
                }
            }
            const QByteArray name(control.Name.data(), qsizetype(control.Name.size()));
            const double contrast = Contrast(darkest, lightest);
            if (Get<QAbstractButton>(name.constData()).isChecked()) {
                ++marks;
                QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: mark %2 on %3, %4:1").arg(
                    name, QColor(darkest).name(), QColor(lightest).name()).arg(contrast, 0, 'f', 2)));
            } else {
                QVERIFY2(contrast < 1.2, qPrintable(QStringLiteral("%1 shows a mark unchecked, %2:1").arg(
                    name).arg(contrast, 0, 'f', 2)));
            }
        }
        QCOMPARE(marks, 2);
    }

    void resultFieldsAreReadOnlyAndParameterFieldsEditable()
    {
        for (const char* field : {"Edit1", "Edit2"}) {
            QVERIFY2(Edit(field).isReadOnly(), field);
        }
        for (const char* field : {"Edit3", "Edit4", "Edit5", "Edit6"}) {
            QVERIFY2(!Edit(field).isReadOnly(), field);
        }
    }

    // While the intro page shows, Tab and the keys reach nothing beneath it: Tab, Tab,
    // Return must not end the program through the hidden "Ende", nor arrows and digits
    // change a hidden field or bar.
    void nothingBeneathTheIntroPageTakesKeys()
    {
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        }
        for (const char* hidden : {"Edit3", "ScrollBar1", "Button2", "RadioButton3", "CheckBox2"}) {
            QVERIFY2(!Get(hidden).isEnabled() || !Get(hidden).isVisibleTo(form.get()), hidden);
        }
        QTest::mouseClick(&Get("Button2"), Qt::LeftButton);
        QTest::keyClicks(&Get("Edit3"), QStringLiteral("9"));
        QTest::keyClick(&Get("ScrollBar1"), Qt::Key_Right);
        QVERIFY(form->isVisible());
        QCOMPARE(Edit("Edit3").text(), QStringLiteral("0,4378"));
        QCOMPARE(Get<QScrollBar>("ScrollBar1").value(), 60);
        QCOMPARE(Edit("Edit1").text(), QString());

        // Back on the intro page through "Info", the same.
        Click("Button7");
        Click("Button5");
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
    }

    void zoomBarsHoldTheirRanges()
    {
        const QScrollBar& y = Get<QScrollBar>("ScrollBar1");
        const QScrollBar& x = Get<QScrollBar>("ScrollBar2");
        QCOMPARE((QList<int>{y.minimum(), y.maximum(), y.value()}), (QList<int>{20, 300, 60}));
        QCOMPARE((QList<int>{x.minimum(), x.maximum(), x.value()}), (QList<int>{20, 90, 55}));
        for (const QScrollBar* bar : {&y, &x}) {
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            const lumidip::layout::BarRange& range = lumidip::layout::ControlNamed(qPrintable(bar->objectName())).Range;
            QCOMPARE(bar->singleStep(), range.SingleStep);
            QCOMPARE(bar->pageStep(), range.PageStep);
            QVERIFY(bar->hasTracking());
        }
    }

    void compute_data()
    {
        QTest::addColumn<bool>("limbDarkened");
        QTest::addColumn<bool>("uniform");
        QTest::addColumn<QString>("limbDarkenedLoss");
        QTest::addColumn<QString>("uniformLoss");
        QTest::newRow("limb-darkened only") << true << false << "0,372 %" << "";
        QTest::newRow("both") << true << true << "0,372 %" << "0,311 %";
        QTest::newRow("uniform only") << false << true << "" << "0,311 %";
    }

    void compute()
    {
        QFETCH(bool, limbDarkened);
        QFETCH(bool, uniform);
        QFETCH(QString, limbDarkenedLoss);
        QFETCH(QString, uniformLoss);
        Click("Button7");
        SetChecked("CheckBox1", limbDarkened);
        SetChecked("CheckBox2", uniform);
        Click("Button1");
        QCOMPARE(Edit("Edit1").text(), limbDarkenedLoss);
        QCOMPARE(Edit("Edit2").text(), uniformLoss);

        std::vector<CurveKind> kinds;
        if (limbDarkened) {
            kinds.push_back(CurveKind::LimbDarkened);
        }
        if (uniform) {
            kinds.push_back(CurveKind::Uniform);
        }
        const QImage expected = CorePicture(Scales(60, 55), DefaultPlanet, kinds);
        QCOMPARE(Picture(), expected);
        QCOMPARE(Shown(), expected);
    }

    // A result field is written by its own branch only; the plot area stays empty.
    void computeWithNeitherBoxDrawsNothingAndKeepsTheResults()
    {
        Click("Button7");
        Click("Button1");
        SetChecked("CheckBox1", false);
        Click("Button1");
        QVERIFY(Surface().Empty());
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("0,372 %"));
        // The empty area shows the white panel behind it.
        QCOMPARE(Rgb32(Get("Panel1").grab().toImage()), White());
    }

    void parseErrorShowsTheBoxAfterClearingThePlot()
    {
        Click("Button7");
        SetChecked("CheckBox2", true);
        Click("Button1");
        Edit("Edit5").setText(QStringLiteral("abc"));
        BoxCloser closer;
        Click("Button1");
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        QCOMPARE(box->Text, QStringLiteral("'abc' ist kein gültiger Gleitkommawert."));
        QCOMPARE(box->Icon, QMessageBox::Critical);
        QCOMPARE(box->Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->ButtonCount, 1);
        QCOMPARE(box->Title, QStringLiteral("Lumidip"));
        QVERIFY(Surface().Empty());
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("0,372 %"));
        QCOMPARE(Edit("Edit2").text(), QStringLiteral("0,311 %"));
    }

    // N = 0 stops the limb-darkened curve at the first step on the disk: the segments
    // before it stay, and the uniform branch does not run although its box is ticked.
    void arithmeticErrorKeepsTheSegmentsDrawnBeforeIt()
    {
        Click("Button7");
        Click("Button1");
        Edit("Edit3").setText(QStringLiteral("3"));
        Edit("Edit4").setText(QStringLiteral("0"));
        SetChecked("CheckBox2", true);
        BoxCloser closer;
        Click("Button1");
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        QCOMPARE(box->Text, QStringLiteral("Gleitkommadivision durch Null."));
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("0,372 %"));
        QCOMPARE(Edit("Edit2").text(), QString());

        PlotSurface expected;
        const TransitParameters parameters{3, 0, 0.05574, 0.19};
        QVERIFY_THROWS_EXCEPTION(lumidip::Error,
                                 lumidip::PlotCurve(expected, Scales(60, 55), parameters, CurveKind::LimbDarkened));
        QVERIFY(Copy(expected) != White());
        QCOMPARE(Picture(), Copy(expected));
    }

    void uniformCurveDoesNotReadTheLimbDarkeningFields()
    {
        Click("Button7");
        SetChecked("CheckBox1", false);
        SetChecked("CheckBox2", true);
        Edit("Edit3").setText(QStringLiteral("xyz"));
        BoxCloser closer;
        Click("Button1");
        QVERIFY(!closer.Seen());
        QCOMPARE(Edit("Edit2").text(), QStringLiteral("0,311 %"));
        QCOMPARE(Picture(), CorePicture(Scales(60, 55), DefaultPlanet, {CurveKind::Uniform}));
    }

    void clickOnTheCheckedPlanetKeepsFieldsEditedByHand()
    {
        Click("Button7");
        Edit("Edit3").setText(QStringLiteral("0,5"));
        Click("RadioButton2");
        QVERIFY(Get<QRadioButton>("RadioButton2").isChecked());
        QCOMPARE(Edit("Edit3").text(), QStringLiteral("0,5"));
    }

    void planetChosenByKeyboard()
    {
        Click("Button7");
        Get("RadioButton2").setFocus();
        QTest::keyClick(&Get("RadioButton2"), Qt::Key_Down);
        QVERIFY(Get<QRadioButton>("RadioButton3").isChecked());
        QCOMPARE(Edit("Edit4").text(), QStringLiteral("1E-5"));
    }

    // A fault of the face itself is the program's, not the user's: the box says so in
    // German, under the window's caption.
    void aFaceFaultShowsInGermanInTheErrorBox()
    {
        BoxCloser closer;
        lumidip::Guarded(form.get(), [] { throw std::invalid_argument("Edit9 is no edit field"); });
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        QCOMPARE(box->Text, QString::fromStdString(lumidip::WithFullStop(lumidip::message::FaceFault)));
        QCOMPARE(box->Title, QString::fromUtf8(lumidip::layout::ControlNamed("Form1").Caption.data()));
        QCOMPARE(box->Icon, QMessageBox::Critical);
    }

    void planetsStopAtEitherEnd_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("key");
        QTest::newRow("Up on the first") << true << int(Qt::Key_Up);
        QTest::newRow("Down on the last") << false << int(Qt::Key_Down);
    }

    // Up and Down go through the planets in their order on screen (the table's first Tab
    // stop), and stop at the top and the bottom rather than wrap around.
    void planetsStopAtEitherEnd()
    {
        QFETCH(bool, first);
        QFETCH(int, key);
        const lumidip::layout::TabStop planets = lumidip::layout::TabStops().front();
        const std::string name(first ? planets.front() : planets.back());
        Click("Button7");
        Click(name.c_str());
        Click("Button1");
        const QStringList texts{Edit("Edit3").text(), Edit("Edit4").text(), Edit("Edit5").text(), Edit("Edit6").text()};
        const QString readout = Edit("Edit1").text();
        Get(name.c_str()).setFocus();
        QTest::keyClick(&Get(name.c_str()), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromStdString(name));
        QVERIFY(Get<QRadioButton>(name.c_str()).isChecked());
        QCOMPARE((QStringList{Edit("Edit3").text(), Edit("Edit4").text(), Edit("Edit5").text(), Edit("Edit6").text()}),
                 texts);
        QCOMPARE(Edit("Edit1").text(), readout);
    }

    void corotFactorStaysWhenTheYZoomMoves()
    {
        Click("Button7");
        Click("RadioButton1");
        QCOMPARE(form->Scales().YScale, 6000.0);
        Get<QScrollBar>("ScrollBar1").setValue(61);
        QCOMPARE(form->Scales().YScale, 6100.0);
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("1,297 %"));
        const TransitParameters corot{0.3695, 0.2774, 0.103863, 0.08};
        QCOMPARE(Picture(), CorePicture(Scales(61, 55, 0.1), corot, {CurveKind::LimbDarkened}));
    }

    void zoomBarKeys_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("y Right") << "ScrollBar1" << int(Qt::Key_Right) << 61;
        QTest::newRow("y Left") << "ScrollBar1" << int(Qt::Key_Left) << 59;
        QTest::newRow("y Home") << "ScrollBar1" << int(Qt::Key_Home) << 20;
        QTest::newRow("y End") << "ScrollBar1" << int(Qt::Key_End) << 300;
        QTest::newRow("x Right") << "ScrollBar2" << int(Qt::Key_Right) << 56;
        QTest::newRow("x End") << "ScrollBar2" << int(Qt::Key_End) << 90;
    }

    // Every change of a bar's position stores its scale and redraws the whole plot.
    void zoomBarKeys()
    {
        QFETCH(QString, bar);
        QFETCH(int, key);
        QFETCH(int, value);
        Click("Button7");
        QScrollBar& scrollBar = Get<QScrollBar>(bar.toLatin1().constData());
        scrollBar.setFocus();
        QVERIFY(scrollBar.hasFocus());
        QTest::keyClick(&scrollBar, Qt::Key(key));
        QCOMPARE(scrollBar.value(), value);
        const bool y = bar == QLatin1String("ScrollBar1");
        const lumidip::ZoomScales scales = y ? Scales(value, 55) : Scales(60, value);
        QCOMPARE(form->Scales().YScale, scales.YScale);
        QCOMPARE(form->Scales().XScale, scales.XScale);
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("0,372 %"));
        QCOMPARE(Picture(), CorePicture(scales, DefaultPlanet, {CurveKind::LimbDarkened}));
    }

    void zoomBarMouse_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("value");
        QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << 61;
        QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 59;
        QTest::newRow("trough right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << 61;
        QTest::newRow("trough left of the thumb") << int(QStyle::SC_ScrollBarSubPage) << 59;
    }

    void zoomBarMouse()
    {
        QFETCH(int, part);
        QFETCH(int, value);
        Click("Button7");
        QScrollBar& bar = Get<QScrollBar>("ScrollBar1");
        QTest::mouseClick(&bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SubControl(part)));
        QCOMPARE(bar.value(), value);
        QCOMPARE(form->Scales().YScale, value * 1000.0);
        QVERIFY(!Surface().Empty());
    }

    // The thumb redraws at every position it passes, not only where it is let go.
    void draggingTheThumbRedrawsOnTheWay()
    {
        Click("Button7");
        QScrollBar& bar = Get<QScrollBar>("ScrollBar1");
        const QPoint thumb = CentreOf(bar, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(&bar, thumb + QPoint(20, 0));
        QVERIFY(bar.isSliderDown());
        QVERIFY(bar.value() > 60);
        QCOMPARE(form->Scales().YScale, bar.value() * 1000.0);
        QCOMPARE(Picture(), CorePicture(Scales(bar.value(), 55), DefaultPlanet, {CurveKind::LimbDarkened}));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(20, 0));
    }

    // A failing redraw has stored the new scale already.
    void zoomChangeThatFailsKeepsItsScale()
    {
        Click("Button7");
        Edit("Edit6").setText(QStringLiteral("1E400"));
        BoxCloser closer;
        Get<QScrollBar>("ScrollBar2").setValue(70);
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        QCOMPARE(box->Text, QStringLiteral("Gleitkommaüberlauf."));
        QCOMPARE(form->Scales().XScale, 0.7);
        QVERIFY(Surface().Empty());
    }

    void pressHeldWhenTheRedrawFails_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QPoint>("drag");
        QTest::newRow("arrow") << int(QStyle::SC_ScrollBarAddLine) << QPoint();
        QTest::newRow("thumb") << int(QStyle::SC_ScrollBarSlider) << QPoint(20, 0);
    }

    // The box takes the mouse, so the bar never sees the button go up: its arrow must
    // not go on repeating behind the box, nor its thumb follow the mouse afterwards,
    // raising one box after another.
    void pressHeldWhenTheRedrawFails()
    {
        QFETCH(int, part);
        QFETCH(QPoint, drag);
        Click("Button7");
        Edit("Edit3").setText(QStringLiteral("3"));
        Edit("Edit4").setText(QStringLiteral("0"));
        QScrollBar& bar = Get<QScrollBar>("ScrollBar1");
        const QPoint pressed = CentreOf(bar, QStyle::SubControl(part));
        BoxCloser closer;
        QTest::mousePress(&bar, Qt::LeftButton, {}, pressed);
        if (!drag.isNull()) {
            QTest::mouseMove(&bar, pressed + drag);
        }
        QTRY_COMPARE(closer.Count(), 1);
        // Let go: no repeat is pending, and the thumb no longer follows the mouse.
        QCOMPARE(RepeatActionOf(bar), QAbstractSlider::SliderNoAction);
        QTest::mouseMove(&bar, pressed + 2 * drag);
        QCOMPARE(closer.Count(), 1);
        QVERIFY(bar.value() > 60);
        QCOMPARE(form->Scales().YScale, bar.value() * 1000.0);
        QVERIFY(!bar.isSliderDown());
    }

    void clipboardAfterClearingIsEmpty()
    {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("vorher"));
        Click("Button7");
        Click("Button1");
        Click("Button4");
        QVERIFY(Surface().Empty());
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("0,372 %"));
        Click("Button6");
        const QMimeData* data = clipboard->mimeData();
        QVERIFY(data == nullptr || data->formats().isEmpty());
        QVERIFY(clipboard->image().isNull());
    }

    void clipboardHoldsThePicture()
    {
        Click("Button7");
        SetChecked("CheckBox2", true);
        Click("Button1");
        Click("Button6");
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr && data->hasImage());
        const QImage expected =
            CorePicture(Scales(60, 55), DefaultPlanet, {CurveKind::LimbDarkened, CurveKind::Uniform});
        QCOMPARE(Rgb32(QApplication::clipboard()->image()), expected);
    }

    void infoAndBackToTheSimulationLeaveThePlot()
    {
        Click("Button7");
        Click("Button1");
        const QImage curves = Picture();
        Click("Button5");
        QVERIFY(Get("Panel8").isVisible());
        QVERIFY(OnTop("Panel8", {400, 300}));
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        Click("Button7");
        QVERIFY(!Get("Panel8").isVisible());
        QVERIFY(OnTop("Panel1", {400, 300}));
        QCOMPARE(Picture(), curves);
        QCOMPARE(Shown(), curves);
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("0,372 %"));
    }

    void introTextReadsLinesOfPieces_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("body");
        const auto row = [](const char* tag, const char* texts, const char* body) {
            QTest::newRow(tag) << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><title>T</title>%1</svg>")
                                      .arg(QString::fromUtf8(texts))
                               << QString::fromUtf8(body);
        };
        row("subscript and the piece after it stay on the line",
            R"(<text y="146" font-size="16">δ</text><text y="149.5" font-size="11.2">P</text>)"
            R"(<text y="146" font-size="16"> = 1</text>)",
            "δP = 1");
        row("a raised digit is a superscript",
            R"(<text y="146" font-size="16">r</text><text y="140.2" font-size="11.2">2</text>)", "r²");
        row("two labels on one baseline are two lines",
            R"(<text y="278" font-size="12">ohne</text><text y="278" font-size="12">mit</text>)", "ohne\nmit");
        row("the next baseline is the next line",
            R"(<text y="92" font-size="14">eins</text><text y="113" font-size="14">zwei</text>)", "eins\nzwei");
        row("a turned label is a line of its own",
            R"svg(<text y="150" font-size="14">Zeit</text><text y="0" font-size="13" transform="rotate(-90)">H</text>)svg",
            "Zeit\nH");
        row("spans and a group's description",
            R"(<text y="10" font-size="14">a <tspan font-style="italic">b</tspan> c</text>)"
            R"(<g><desc>Skizze   einer Kurve.</desc></g>)",
            "a b c\nSkizze einer Kurve.");
    }

    void introTextReadsLinesOfPieces()
    {
        QFETCH(QString, svg);
        QFETCH(QString, body);
        const lumidip::IntroText text = lumidip::ReadIntroText(svg.toUtf8());
        QCOMPARE(text.Title, QStringLiteral("T"));
        QCOMPARE(text.Body, body);
    }

    // The window reads its intro picture's own SVG: a few of its lines, whole.
    void introPictureDescribesItsText()
    {
        const QStringList lines = Get("Image2").accessibleDescription().split(u'\n');
        QCOMPARE(lines.front(), QStringLiteral("Lumidip – Transitkurven und Randverdunkelung"));
        for (const char* line : {"δP = (RP / R*)²", "I(r) = 1 − u1 (1 − √(1 − r²)) − u2 (1 − √(1 − r²))²",
                                 "⟨I⟩ = 1 − u1/3 − u2/6", "TK(r) = 1 − δP · I(r) / ⟨I⟩", "ohne Randverdunkelung",
                                 "mit Randverdunkelung"}) {
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        }
    }

    void enterPressesTheFocusedButton()
    {
        Click("Button7");
        Get("Button1").setFocus();
        QTest::keyClick(&Get("Button1"), Qt::Key_Return);
        QCOMPARE(Edit("Edit1").text(), QStringLiteral("0,372 %"));
        Get("Button5").setFocus();
        QTest::keyClick(&Get("Button5"), Qt::Key_Enter);
        QVERIFY(Get("Panel8").isVisible());
    }

    void playsTheScenarios_data()
    {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const lumidip::scenarios::Scenario& scenario : lumidip::scenarios::Scenarios(U',')) {
            QTest::newRow(scenario.Name.c_str()) << index++;
        }
    }

    // Each step through the widgets, as a user works them, and after it the same as the
    // core's window shows.
    void playsTheScenarios()
    {
        QFETCH(int, index);
        const lumidip::scenarios::Scenario scenario = lumidip::scenarios::Scenarios(U',').at(std::size_t(index));
        lumidip::scenarios::WindowPlayer core(U',');
        BoxCloser closer;
        lumidip::scenarios::Shown shown = lumidip::scenarios::ShownNow(core, "start-up");
        QStringList differences = DifferencesFromCore(shown, core.Form().Surface(), closer, {});
        QVERIFY2(differences.isEmpty(), qPrintable("start-up: " + differences.join(", ")));
        for (const lumidip::scenarios::Action& step : scenario.Steps) {
            PlayStep(step);
            if (QTest::currentTestFailed()) {
                return;
            }
            core.Play(step);
            const std::vector<std::string> tabStopsBefore = shown.TabStops;
            shown = lumidip::scenarios::ShownNow(core, lumidip::scenarios::FormatAction(step));
            differences = DifferencesFromCore(shown, core.Form().Surface(), closer, tabStopsBefore);
            QVERIFY2(differences.isEmpty(), qPrintable(QString::fromStdString(shown.Label) + ": " + differences.join(", ")));
        }
    }

    // The widgets show what the core's window holds after the same user actions, worked
    // here through the widgets and there through the handlers.
    void widgetsShowTheCoreWindow()
    {
        lumidip::Window core(U',');
        core.FormCreate();
        const auto compare = [&](const char* step) {
            for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
                QVERIFY2(Edit(edit).text() == QString::fromStdString(core.Text(edit)), step);
            }
            for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
                const std::string name(control.Name);
                if (control.Kind == lumidip::layout::ControlKind::RadioButton ||
                    control.Kind == lumidip::layout::ControlKind::CheckBox) {
                    QVERIFY2(Get<QAbstractButton>(name.c_str()).isChecked() == core.Checked(name), step);
                } else if (control.Kind == lumidip::layout::ControlKind::ScrollBar) {
                    QVERIFY2(Get<QScrollBar>(name.c_str()).value() == core.Position(name), step);
                }
            }
            QVERIFY2(Get("Panel8").isVisible() == core.IntroVisible(), step);
            QVERIFY2(Surface().Empty() == core.Surface().Empty(), step);
            if (!core.Surface().Empty()) {
                QVERIFY2(Picture() == Copy(core.Surface()), step);
            }
            QVERIFY2(Get("Image1").accessibleDescription() == QString::fromStdString(core.PlotDescription()), step);
        };
        compare("start-up");
        Click("Button7");
        core.Button7Click();
        compare("zur Simulation");
        Click("RadioButton1");
        core.RadioButton1Click();
        SetChecked("CheckBox2", true);
        core.Tick("CheckBox2", true);
        Click("Button1");
        core.Button1Click();
        compare("Corot 4b, both curves");
        QTest::keyClick(&Get("ScrollBar1"), Qt::Key_End);
        core.ScrollBar1Change(300);
        QTest::keyClick(&Get("ScrollBar2"), Qt::Key_Left);
        core.ScrollBar2Change(54);
        compare("zoomed");
        Edit("Edit3").clear();
        QTest::keyClicks(&Get("Edit3"), QStringLiteral("2,99999"));
        core.Type("Edit3", "2,99999");
        Edit("Edit4").setText(QStringLiteral("0"));
        core.Type("Edit4", "0");
        Click("Button1");
        core.Button1Click();
        compare("a curve far off the plot");
        Edit("Edit6").setText(QStringLiteral("x"));
        core.Type("Edit6", "x");
        {
            BoxCloser closer;
            Click("Button1");
            QVERIFY(closer.Seen());
        }
        core.Button1Click();
        compare("a failed command");
        Click("RadioButton6");
        core.RadioButton6Click();
        Click("Button4");
        core.Button4Click();
        compare("new planet, Löschen");
    }

    void endClosesTheWindow()
    {
        Click("Button7");
        Click("Button2");
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
