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
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/error.h"
#include "model/presets.h"
#include "render/plot_surface.h"
#include "render/scaled_plot.h"
#include "render/zoom_scales.h"
#include "desktop/Unit1.h"
#include "desktop/error_box.h"
#include "desktop/intro_text.h"
#include "desktop/key_names.h"
#include "desktop/plot_image.h"
#include "desktop/sound_output.h"
#include "tests/scenarios/scenarios.h"
#include "tests/scenarios/shown.h"
#include "tests/scenarios/window_player.h"
#include "ui/arrangement.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/texts.h"
#include "ui/window.h"

using lumidip::PlotSurface;

namespace {

// The scales a window must hold at these two bar positions, worked out apart from the form.
// SetYZoom multiplies by the stored factor and SetYFactor by the stored position, so the order of
// the calls does not change the result: Scales(20, 50, 0.1) gives YScale 20 × 100 = 2000 and
// XScale 0.5.
lumidip::ZoomScales Scales(int yZoom, int xZoom, double yFactor = 1.0)
{
    lumidip::ZoomScales scales;
    scales.SetYFactor(yFactor);
    scales.SetYZoom(yZoom);
    scales.SetXZoom(xZoom);
    return scales;
}

// A picture of the surface that owns its pixels, in the form the QCOMPAREs need.
QImage Copy(const PlotSurface& surface)
{
    const auto* bits = reinterpret_cast<const uchar*>(surface.Bits());
    // The QImage built on the bits only refers to them; copy() detaches it. Without that the
    // result would dangle wherever the surface belongs to a temporary player, as in
    // Copy(Core(...)->Form().Surface()).
    return QImage(bits, PlotSurface::Width, PlotSurface::Height, PlotSurface::Width * 4, QImage::Format_RGB32).copy();
}

// The core's picture of a window's last curves at the widget's size in device pixels.
QImage CoreAtSize(const lumidip::Window& window, const QWidget& widget)
{
    const QSize pixels = lumidip::PlotImage::DevicePixels(widget.size(), widget.devicePixelRatioF());
    lumidip::ScaledPlot plot;
    plot.Draw(pixels.width(), pixels.height(), window.Curves());
    QImage picture = QImage(reinterpret_cast<const uchar*>(plot.Words()), plot.Width(), plot.Height(),
                            plot.Width() * 4, QImage::Format_RGB32)
                         .copy();
    picture.setDevicePixelRatio(widget.devicePixelRatioF());
    return picture;
}

// What an untouched or cleared plot must look like, at the surface's full size. A new QImage has
// undefined pixels, so the fill is needed before anything is compared with it.
QImage White()
{
    QImage white(PlotSurface::Width, PlotSurface::Height, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// WCAG's relative luminance of a colour, and the contrast of two.
double Luminance(QRgb pixel)
{
    // Undoes the sRGB transfer curve for one channel: a straight line near black, a power above
    // it. 0 stays 0 and 255 becomes 1, so black has luminance 0 and white 0.2126 + 0.7152 + 0.0722
    // = 1.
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
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1. White on black gives 1.05 / 0.05 = 21; two equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Where the table puts the control, in the window's coordinates.
QRect InWindow(const lumidip::layout::Control& control)
{
    QRect box(control.Bounds.Left, control.Bounds.Top, control.Bounds.Width, control.Bounds.Height);
    // Climbs from parent to parent, adding each one's offset, until a control without a parent has
    // been added. A control at (8, 12) in a panel at (100, 50) of a window at (0, 0) comes out at
    // (108, 62).
    for (std::string_view parent = control.Parent; !parent.empty();) {
        const lumidip::layout::Control& outer = lumidip::layout::ControlNamed(parent);
        box.translate(outer.Bounds.Left, outer.Bounds.Top);
        parent = outer.Parent;
    }
    return box;
}

// A key as the key table writes it ("Shift+Tab", keys::SoundKey): Qt's key for its last
// part, held with the modifiers before it.
struct QtChord {
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Held;
};

std::optional<QtChord> QtChordOf(std::string_view chord)
{
    static const std::map<std::string_view, Qt::Key> Keys{
        {"Tab", Qt::Key_Tab},       {"Enter", Qt::Key_Return},      {"Space", Qt::Key_Space},
        {"Escape", Qt::Key_Escape}, {"Up", Qt::Key_Up},             {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},       {"PageUp", Qt::Key_PageUp},
        {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home},     {"End", Qt::Key_End}};
    static const std::map<std::string_view, Qt::KeyboardModifier> Modifiers{
        {"Alt", Qt::AltModifier}, {"Ctrl", Qt::ControlModifier}, {"Meta", Qt::MetaModifier}, {"Shift", Qt::ShiftModifier}};
    QtChord pressed;
    for (std::size_t plus = chord.find('+'); plus != std::string_view::npos; plus = chord.find('+')) {
        const auto modifier = Modifiers.find(chord.substr(0, plus));
        if (modifier == Modifiers.end()) {
            return std::nullopt;
        }
        pressed.Held |= modifier->second;
        chord.remove_prefix(plus + 1);
    }
    const auto key = Keys.find(chord);
    if (key == Keys.end()) {
        return std::nullopt;
    }
    pressed.Key = key->second;
    return pressed;
}

// QImage's comparison takes the format into account, so a grabbed or pasted picture is brought to
// the format of Copy and White before it is compared with them.
QImage Rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the error box showed, if one came up.
struct Box {
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    // Counts the buttons of the box whatever their kind, while Buttons holds the standard ones; an
    // extra custom button would show up here alone.
    qsizetype ButtonCount = 0;
    QString Title;
    QString Text;
};

// What a widget showed at the moment it was asked to close: the body runs then.
class AtClose : public QObject {
public:
    AtClose(QWidget& widget, std::function<void()> body) : body_(std::move(body)) { widget.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            body_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> body_;
};

// Closes the first modal box that comes up while it lives, after recording it. It looks
// at every turn of the event loop, so the box's own loop (inside the handler) finds it.
class BoxCloser {
public:
    // Must be alive before the action that raises a box: the box runs its own event loop inside
    // the handler, and without this timer the click that opened it would not return.
    BoxCloser()
    {
        // An interval of 0 fires on each turn of whichever event loop is running, the box's nested
        // one included.
        timer_.setInterval(0);
        // The lambda holds this, but the timer is a member, so the connection ends together with
        // the object it points to.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            // count_ and texts_ gather one entry for each box, whereas seen_ is overwritten and
            // keeps the latest. The same box is not counted twice, because closing it below makes
            // it stop being the active modal widget before the next turn.
            ++count_;
            texts_.push_back(box->text().toStdString());
            seen_ = Box{box->textFormat(), box->icon(), box->standardButtons(), box->buttons().size(), box->windowTitle(), box->text()};
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                // A box without an Ok button is still closed, so that the test goes on to fail on
                // its comparisons instead of hanging in the box's loop.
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
        // Hands the texts over and leaves the list empty, so a scenario step is compared with its
        // own messages and not with those of earlier steps. Seen and Count are not reset by this.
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

// Reads the protected repeatAction of a slider that is not a SliderRepeat. The using-declaration
// makes the name reachable, but the pointer formed from it still has the type of a QAbstractSlider
// member, so it applies to the bar without a cast.
QAbstractSlider::SliderAction RepeatActionOf(const QAbstractSlider& slider)
{
    constexpr auto repeatAction = &SliderRepeat::repeatAction;
    return (slider.*repeatAction)();
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    // Lives from init to cleanup; references handed out by Get are good for that long.
    std::unique_ptr<lumidip::TForm1> form;

    // Finds a control by object name and kind, at any depth, so it still works once Arrange has
    // moved the panels into the scrolled page. The form itself is not among its own children,
    // which is why callers treat the window's entry of the table separately.
    template <typename Control = QWidget>
    Control& Get(const char* name)
    {
        auto* control = form->findChild<Control*>(QLatin1String(name));
        if (control == nullptr) {
            // Ends the whole run and not just the current test: there is no control to return a
            // reference to.
            qFatal("no control %s of the expected kind", name);
        }
        return *control;
    }

    QLineEdit& Edit(const char* name) { return Get<QLineEdit>(name); }
    const PlotSurface& Surface() { return Get<lumidip::PlotImage>("Image1").Surface(); }
    // What the widget paints at its present size, whereas Picture is the picture it holds at the
    // surface's full size. Tests in a scaled window compare Shown with a scaled expectation and
    // Picture with the plain one.
    QImage Shown() { return Rgb32(Get("Image1").grab().toImage()); }
    QImage Picture() { return Get<lumidip::PlotImage>("Image1").Picture(); }

    void Click(const char* name) { QTest::mouseClick(&Get(name), Qt::LeftButton); }

    // Returns a string of its own because the table's names are string views, while Get and Click
    // take a C string. SoundButton().c_str() is good until the end of the expression it stands in.
    static std::string SoundButton()
    {
        return std::string(lumidip::layout::ControlFor(lumidip::layout::Purpose::Sound).Name);
    }

    // The core's window after these actions from start-up, played by the scenario player:
    // what the widgets must show when a user has done the same.
    static std::unique_ptr<lumidip::scenarios::WindowPlayer> Core(const std::vector<lumidip::scenarios::Action>& actions)
    {
        // The comma matches the German locale that initTestCase insists on; otherwise the texts of
        // the two sides would not agree. The caller owns the player, so anything taken from an
        // unnamed Core(...) has to be used or copied within the same expression.
        auto player = std::make_unique<lumidip::scenarios::WindowPlayer>(U',');
        for (const lumidip::scenarios::Action& action : actions) {
            player->Play(action);
        }
        return player;
    }

    static QString CoreText(const lumidip::scenarios::WindowPlayer& core, const char* edit)
    {
        return QString::fromStdString(core.Form().Text(edit));
    }

    static QString OnlyMessage(const lumidip::scenarios::WindowPlayer& core)
    {
        // With no message or more than one, the placeholder makes the comparison with the box's
        // text fail readably, where front() on an empty list would be undefined.
        return core.Messages().size() == 1 ? QString::fromStdString(core.Messages().front()) : QStringLiteral("(none or several)");
    }

    static QString Caption(const lumidip::layout::Control& control)
    {
        return QString::fromUtf8(control.Caption.data(), qsizetype(control.Caption.size()));
    }

    static QColor Colour(lumidip::Rgb rgb) { return QColor(rgb.Red, rgb.Green, rgb.Blue); }

    // Takes the state wanted, not a toggle, as the scenarios' "check" action does. The box is
    // clicked when its state differs, so the change runs through the same handlers as a user's
    // click; otherwise nothing is sent.
    void SetChecked(const char* name, bool checked)
    {
        if (Get<QCheckBox>(name).isChecked() != checked) {
            Click(name);
        }
    }

    // The control on top at a point of the window: a descendant of this panel?
    bool OnTop(const char* panel, QPoint inWindow)
    {
        // childAt gives the deepest visible child at the point, or null where there is none. That
        // may be a label or picture inside the panel, hence the ancestor test, or the bare panel
        // itself, which is not its own ancestor.
        const QWidget* top = form->childAt(inWindow);
        return top != nullptr && (top == &Get(panel) || Get(panel).isAncestorOf(top));
    }

    // Where the bar's style puts a part of it, for the bar as it stands.
    QRect PartOf(QScrollBar& bar, QStyle::SubControl part)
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
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    }

    QPoint CentreOf(QScrollBar& bar, QStyle::SubControl part) { return PartOf(bar, part).center(); }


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
        } else if (verb == "sound") {
            // The output's end and refusal come as the output itself reports them.
            if (argument(0) == "end") {
                emit form->Sound().Ended();
            } else if (argument(0) == "refused") {
                emit form->Sound().Refused();
            } else {
                Click(SoundButton().c_str());
            }
            QCoreApplication::processEvents();
        } else if (verb == "focus") {
            Get(argument(0).c_str()).setFocus();
        } else if (verb == "key") {
            const std::optional<QtChord> key = QtChordOf(argument(0));
            QVERIFY2(key, argument(0).c_str());
            QTest::keyClick(QApplication::focusWidget(), key->Key, key->Held);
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
        // A role missing from the map throws, so a new kind of control in the scenarios cannot
        // pass unnoticed as some default role.
        return Roles.at(role);
    }

    // The Tab key's way from the first stop, until it comes back there.
    std::vector<std::string> TabWalk(const std::string& first, std::size_t limit)
    {
        // The first stop is entered directly and stands in the result once, at the front; the Tab
        // press that comes back to it ends the walk without adding it again. Stops A, B and C give
        // {A, B, C} after three presses.
        Get(first.c_str()).setFocus();
        std::vector<std::string> walked{first};
        // The limit ends a walk that does not come back, for instance when the focus is caught
        // between two other controls. The result is then longer than the expected list and the
        // comparison fails.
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
        // Differences are gathered, not reported one at a time, so that the failure message names
        // everything that has drifted apart at this step. An empty list means that the widgets
        // agree with the core.
        QStringList differences;
        // Generic in both operands, so texts, numbers, pictures and lists of stops each use their
        // own equality.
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
        same(form->Sound().Playing(), core.SoundPlaying, "the sound");
        // Also turns the event loop and empties the closer's list. It has to run at each step,
        // even when no message is expected: an unexpected box is then reported at the step that
        // raised it.
        same(closer.TakeTexts(), core.Messages, "the error boxes");
        for (const lumidip::scenarios::Heard& heard : core.Accessible) {
            // The window is the form itself, which Get would not find among the form's children.
            QWidget& widget = heard.Control == "Form1" ? *form : Get(heard.Control.c_str());
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&widget);
            // The core may leave the name open for a control; then its role alone is compared.
            if (heard.Name) {
                same(control->text(QAccessible::Name).toStdString(), *heard.Name, heard.Control + "'s accessible name");
            }
            same(control->role(), QtRole(heard.Role), heard.Control + "'s role");
        }
        // The walk costs a key press for each stop and moves the focus, so it is made when the
        // list has changed since the step before. The start-up call passes an empty list, which
        // makes the first walk happen there.
        if (core.TabStops != tabStopsBefore) {
            same(TabWalk(core.TabStops.front(), core.TabStops.size() + 1), core.TabStops, "the Tab stops");
            if (!core.Focus.empty()) {
                // Puts the focus back where the core has it, since the walk has just moved it from
                // stop to stop.
                Get(core.Focus.c_str()).setFocus();
            }
        }
        // The window takes the focus back from a closed box once it is active again, as
        // a window manager makes it; the offscreen platform has none.
        if (!core.Messages.empty()) {
            form->activateWindow();
            // The result is dropped on purpose: if the window does not become active in time, the
            // focus comparison below reports it.
            static_cast<void>(QTest::qWaitForWindowActive(form.get()));
        }
        const std::string focus =
            QApplication::focusWidget() == nullptr ? std::string() : QApplication::focusWidget()->objectName().toStdString();
        // Names both sides, because the control that has the focus instead is usually the quickest
        // hint to the cause.
        same(focus, core.Focus, "the focus (" + focus + ", in the core " + core.Focus + ")");
        return differences;
    }

    // The tests that hear the sound run under a sound server of their own (the CTest
    // wrapper's); the one without runs apart.
    static void RequireSoundServer()
    {
        if (!qEnvironmentVariableIsEmpty("LUMIDIP_NO_SOUND_SERVER")) {
            QSKIP("no sound server in this run");
        }
    }

private slots:
    // Runs once before the tests. The core players are built with a decimal comma, so a run under
    // another locale is stopped here with a clear message and not by one failed readout after
    // another.
    void initTestCase()
    {
        QVERIFY2(QLocale::system().decimalPoint() == QStringLiteral(","),
                 "the German locale is not in effect: run with LC_ALL=de_DE.UTF-8");
        // As the program's start-up does: the caption of the error boxes.
        QApplication::setApplicationDisplayName(Caption(lumidip::layout::ControlNamed("Form1")));
        // cleanup destroys the window after each test, and one test closes it through its own
        // button. Without this, Qt would ask the application to quit when its last window closes,
        // and later event loops and waits could end early.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        form = std::make_unique<lumidip::TForm1>();
        form->show();
        form->activateWindow();
        // QApplication::focusWidget() is null as long as no window is active, and many tests send
        // their keys to it or read its name straight away.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void startUpShowsTheIntroPageOverTheDefaultPlanet()
    {
        const lumidip::layout::Control& window = lumidip::layout::ControlNamed("Form1");
        const std::string intro(lumidip::layout::ControlFor(lumidip::layout::Purpose::IntroPage).Name);
        QCOMPARE(form->windowTitle(), Caption(window));
        QVERIFY(form->width() >= window.Bounds.Width && form->height() >= window.Bounds.Height);
        QVERIFY(Get(intro.c_str()).isVisible());
        for (const lumidip::layout::Control& panel : lumidip::layout::Controls()) {
            if (panel.Parent == window.Name && panel.Name != intro) {
                const std::string name(panel.Name);
                // Probes the centre of each other panel: the topmost widget there has to belong to
                // the intro page, so no panel shows through at its middle.
                QVERIFY2(OnTop(intro.c_str(), Get(name.c_str()).geometry().center()), name.c_str());
            }
        }
        const auto atStart = Core({});
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), atStart->Focus());
        // The intro picture and the icon are compiled in.
        const lumidip::layout::Rect pictureBox = lumidip::layout::ControlFor(lumidip::layout::Purpose::IntroPicture).Bounds;
        const QPixmap picture = Get<QLabel>("Image2").pixmap();
        QCOMPARE(picture.size(), QSize(pictureBox.Width, pictureBox.Height));
        QImage blank(picture.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        // Proves that the picture has content: a pixmap of the right size that is merely white
        // would pass the size check above.
        QVERIFY(Rgb32(picture.toImage()) != blank);
        // The icon follows the first frame.
        QTRY_VERIFY(!form->windowIcon().pixmap(32, 32).isNull());

        // Setting up the bars computed the scales but ran no handler: nothing is drawn.
        QCOMPARE(form->Scales().YScale, atStart->Form().Scales().YScale);
        QCOMPARE(form->Scales().XScale, atStart->Form().Scales().XScale);
        QCOMPARE(form->Scales().YFactor, atStart->Form().Scales().YFactor);
        // Picture is white although nothing has been drawn; for the widget an empty surface and a
        // white picture look the same.
        QCOMPARE(Picture(), White());

        Click("Button7");
        QVERIFY(!Get(intro.c_str()).isVisible());
        // The point lies within both pages: the same one is found under Panel8 when the intro page
        // is up again in the test of the info button.
        QVERIFY(OnTop("Panel1", {400, 300}));
        QCOMPARE(Shown(), White());
        // The focus moves on as Tab would: to the checked planet, not the first one.
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), Core({{"start", {}}})->Focus());
    }

    // Every control of the layout table at its place, in its parent, with its caption
    // and its screen-reader name.
    void layoutFollowsTheTable()
    {
        // Also called as a plain helper at the end of keepsTheStateAndTheBoxWhenTheAreaChanges, to
        // check that the table's layout has been restored in full.
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            const QString name = QString::fromUtf8(control.Name.data(), qsizetype(control.Name.size()));
            // The window's own entry has no parent, and its bounds are not a place inside
            // anything, so its name alone is checked here.
            if (control.Parent.empty()) {
                QCOMPARE(form->objectName(), name);
                continue;
            }
            const QWidget& widget = Get(name.toLatin1().constData());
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
            // For kinds that are neither label nor button the shown text stays empty, so this also
            // demands that the table gives them no caption.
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
        QCOMPARE(box->Text, OnlyMessage(*Core({{"start", {}}, {"field", {"Edit5", "<b>0,1</b>"}}, {"compute", {}}})));
        // text() returns the string as it was set whatever the format, so the comparison above
        // would pass for a box that renders the markup; the format has to be checked on its own.
        QCOMPARE(box->Format, Qt::PlainText);
    }

    // The panels lie in creation order, Panel1 at the bottom and the intro page on top.
    void panelsStackInCreationOrder()
    {
        QStringList panels;
        // Qt keeps a widget's children in stacking order, the last one on top, and raise() or
        // lower() would reorder them. Children without a name are passed over because they are not
        // controls of the table.
        for (const QObject* child : form->children()) {
            if (child->isWidgetType() && !child->objectName().isEmpty()) {
                panels << child->objectName();
            }
        }
        QStringList table;
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            if (control.Parent == "Form1") {
                table << QString::fromUtf8(control.Name.data(), qsizetype(control.Name.size()));
            }
        }
        QCOMPARE(panels, table);
    }

    // Every control's text colour, background and font as the table gives them; a check
    // box's and a radio button's indicator keeps the application's text colour.
    void coloursAndFonts()
    {
        using lumidip::layout::ControlKind;
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            const std::string name(control.Name);
            const QWidget& widget = control.Parent.empty() ? *form : Get(name.c_str());
            // A line edit paints its text with the Text role on Base, a button uses ButtonText,
            // and the others use WindowText on Window. Asking for the wrong role would compare a
            // colour that the control does not show.
            const bool field = control.Kind == ControlKind::Edit || control.Kind == ControlKind::ResultEdit;
            const QPalette::ColorRole text = control.Kind == ControlKind::Button ? QPalette::ButtonText
                                             : field                          ? QPalette::Text
                                                                              : QPalette::WindowText;
            QVERIFY2(widget.palette().color(text) == Colour(control.TextColour), name.c_str());
            // Controls whose table entry gives no background are left unchecked in this respect.
            if (control.Background) {
                QVERIFY2(widget.palette().color(field ? QPalette::Base : QPalette::Window) == Colour(*control.Background),
                         name.c_str());
            }
            QVERIFY2(widget.font().bold() == control.Font.Bold, name.c_str());
            QVERIFY2(widget.font().pixelSize() == control.Font.Pixels, name.c_str());
            // Not DejaVu Sans, whose wider texts would not fit the designer's sizes.
            const QString family = QFontInfo(widget.font()).family();
            // QFontInfo reports the family that was really matched on this machine, whereas the
            // widget's font repeats what was asked for. Any family of the table's list will do.
            QVERIFY2(std::any_of(lumidip::layout::FontFamilies.begin(), lumidip::layout::FontFamilies.end(),
                                 [&family](std::string_view allowed) { return family.toStdString() == allowed; }),
                     qPrintable(family));
        }
    }

    void resultFieldsPaintTheTablesBackground_data()
    {
        QTest::addColumn<QString>("field");
        // One row for each result field, so a failure names the field and the remaining ones are
        // still checked.
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            if (control.Kind == lumidip::layout::ControlKind::ResultEdit) {
                const std::string name(control.Name);
                QTest::newRow(name.c_str()) << QString::fromStdString(name);
            }
        }
    }

    // Read from what is painted, where a style sheet would paint over the palette: the flat
    // border in the table's text colour, the inside in its background.
    void resultFieldsPaintTheTablesBackground()
    {
        QFETCH(QString, field);
        const QByteArray name = field.toLatin1();
        const std::optional<lumidip::Rgb> background = lumidip::layout::ControlNamed(name.constData()).Background;
        // Guards the dereference below and at the same time demands that the table gives each
        // result field a background.
        QVERIFY(background);
        const QColor expected(background->Red, background->Green, background->Blue);
        // grab() renders the field by itself, so it does not matter that the intro page still
        // covers it.
        const QImage painted = Get(name.constData()).grab().toImage();
        const lumidip::Rgb border = lumidip::layout::ControlNamed(name.constData()).TextColour;
        // Column 0 at half height lies on the left border, away from the corners.
        QCOMPARE(painted.pixelColor(0, painted.height() / 2), QColor(border.Red, border.Green, border.Blue));
        // Empty at start-up: inside its border the field shows nothing but its background.
        const QRect inside = painted.rect().adjusted(2, 2, -2, -2);
        // The two pixels left out on each side keep the border away from this check, which accepts
        // no deviation at all from the table's colour.
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel = painted.pixelColor(x, y);
                QVERIFY2(pixel == expected,
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel.name())));
            }
        }
    }

    void panelsHaveTheTablesBevels()
    {
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            if (control.Kind != lumidip::layout::ControlKind::Panel) {
                continue;
            }
            const std::string name(control.Name);
            const QFrame& frame = Get<QFrame>(name.c_str());
            if (control.RaisedBevel) {
                QVERIFY2(frame.frameShape() == QFrame::Panel && frame.frameShadow() == QFrame::Raised, name.c_str());
                QCOMPARE(frame.lineWidth(), 1);
            } else {
                QVERIFY2(frame.frameShape() == QFrame::NoFrame, name.c_str());
            }
        }
    }

    void labelsAreTheBuddiesOfTheirFields()
    {
        int labels = 0;
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            if (!control.LabelFor.empty()) {
                ++labels;
                const std::string label(control.Name);
                const std::string field(control.LabelFor);
                QVERIFY2(Get<QLabel>(label.c_str()).buddy() == &Get(field.c_str()), label.c_str());
            }
        }
        // Without this the test would pass with nothing checked if the table lost its LabelFor
        // entries.
        QVERIFY(labels > 0);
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
            // The indicator is taken as a square four pixels less high than the control. With a
            // height of 17 its centre lies (17 − 4) / 2 = 6 pixels from the left and 17 / 2 = 8
            // from the top, both rounded down.
            const QPoint middle(box.left() + (box.height() - 4) / 2, box.top() + box.height() / 2);
            // The two extremes start swapped, the darkest at white and the lightest at black, so
            // that the pixels looked at replace them. Five columns by five rows are read, which
            // stays inside the mark's surroundings without touching the indicator's frame.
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
            // A checked control must show both the mark and its ground within the square, an
            // unchecked one nearly a single colour: an even area has a contrast of exactly 1, and
            // 1.2 leaves room for slight shading.
            if (Get<QAbstractButton>(name.constData()).isChecked()) {
                ++marks;
                QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: mark %2 on %3, %4:1").arg(
                    name, QColor(darkest).name(), QColor(lightest).name()).arg(contrast, 0, 'f', 2)));
            } else {
                QVERIFY2(contrast < 1.2, qPrintable(QStringLiteral("%1 shows a mark unchecked, %2:1").arg(
                    name).arg(contrast, 0, 'f', 2)));
            }
        }
        const auto core = Core({{"start", {}}});
        // Ties the number of marks seen to the controls the core has checked after the same start,
        // so a mark that is missing because its widget is unchecked is noticed too.
        QCOMPARE(marks, std::count_if(lumidip::layout::Controls().begin(), lumidip::layout::Controls().end(),
                                      [&core](const lumidip::layout::Control& control) {
                                          return (control.Kind == lumidip::layout::ControlKind::RadioButton ||
                                                  control.Kind == lumidip::layout::ControlKind::CheckBox) &&
                                                 core->Form().Checked(control.Name);
                                      }));
    }

    void focusRingHasTheTablesTwoTones_data()
    {
        QTest::addColumn<QByteArray>("control");
        // On the panels' grey, a white field, a bar's groove, a check box's caption, the
        // intro page's button over its picture.
        for (const char* name : {"Button1", "Edit3", "Edit1", "ScrollBar1", "CheckBox2", "RadioButton3"}) {
            QTest::newRow(name) << QByteArray(name);
        }
    }

    // Round the focused control, the table's dark line next to it and its light one
    // outside that, each as wide as the table says; against the control's own edge and the
    // ground beyond, one of the two stands out at least 3 : 1.
    void focusRingHasTheTablesTwoTones()
    {
        QFETCH(QByteArray, control);
        Click("Button7");
        QWidget& focused = Get(control.constData());
        focused.setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage shot = Rgb32(form->grab().toImage());
        const QRect box(focused.mapTo(form.get(), QPoint(0, 0)), focused.size());
        const lumidip::layout::FocusRing ring = lumidip::layout::FocusRingLines;
        const QRgb dark = qRgb(ring.Dark.Red, ring.Dark.Green, ring.Dark.Blue);
        const QRgb light = qRgb(ring.Light.Red, ring.Light.Green, ring.Light.Blue);
        const int y = box.center().y();
        const int x = box.center().x();
        // From the control outwards on each side: the dark lines, then the light ones.
        const std::array<std::pair<QPoint, QPoint>, 4> sides{{
            {{box.left(), y}, {-1, 0}}, {{box.right(), y}, {1, 0}}, {{x, box.top()}, {0, -1}}, {{x, box.bottom()}, {0, 1}}}};
        for (const auto& [edge, out] : sides) {
            for (int i = 1; i <= 2 * ring.Width; ++i) {
                const QRgb expected = i <= ring.Width ? dark : light;
                QCOMPARE(QColor(shot.pixel(edge + out * i)).name(), QColor(expected).name());
            }
            for (const QRgb around : {shot.pixel(edge), shot.pixel(edge + out * (2 * ring.Width + 1))}) {
                const double best = std::max(Contrast(dark, around), Contrast(light, around));
                QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(QColor(around).name()).arg(best)));
            }
        }
        // It goes with the focus, and away with it.
        Get("Button4").setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage after = Rgb32(form->grab().toImage());
        QVERIFY(after.pixel(box.left() - 1, y) != dark || control == "Button4");
    }

    void resultFieldsAreReadOnlyAndParameterFieldsEditable()
    {
        for (const lumidip::layout::Control& control : lumidip::layout::Controls()) {
            const std::string name(control.Name);
            if (control.Kind == lumidip::layout::ControlKind::ResultEdit) {
                QVERIFY2(Edit(name.c_str()).isReadOnly(), name.c_str());
            } else if (control.Kind == lumidip::layout::ControlKind::Edit) {
                QVERIFY2(!Edit(name.c_str()).isReadOnly(), name.c_str());
            }
        }
    }

    // While the intro page shows, Tab and the keys reach nothing beneath it: Tab, Tab,
    // Return must not end the program through the hidden "Ende", nor arrows and digits
    // change a hidden field or bar.
    void nothingBeneathTheIntroPageTakesKeys()
    {
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        // Thirty presses, with the focus checked after each, so that a hidden control that takes
        // the focus further along the chain is found as well.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        }
        for (const char* hidden : {"Edit3", "ScrollBar1", "Button2", "RadioButton3", "CheckBox2"}) {
            // Either is enough to keep the keys away: a control that is disabled, or one that is
            // hidden together with its parent.
            QVERIFY2(!Get(hidden).isEnabled() || !Get(hidden).isVisibleTo(form.get()), hidden);
        }
        const auto core = Core({});
        // These events are sent straight to the covered controls, past the focus and whatever lies
        // on top, and must still change nothing.
        QTest::mouseClick(&Get("Button2"), Qt::LeftButton);
        QTest::keyClicks(&Get("Edit3"), QStringLiteral("9"));
        QTest::keyClick(&Get("ScrollBar1"), Qt::Key_Right);
        QVERIFY(form->isVisible());
        QCOMPARE(Edit("Edit3").text(), CoreText(*core, "Edit3"));
        QCOMPARE(Get<QScrollBar>("ScrollBar1").value(), core->Form().Position("ScrollBar1"));
        // A bar that had moved would have redrawn the plot and written this readout, so its being
        // empty shows that no handler ran.
        QCOMPARE(Edit("Edit1").text(), QString());

        // Back on the intro page through "Info", the same.
        Click("Button7");
        // The way back has to shut off the controls again, now that they have been in use once.
        Click("Button5");
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &Get("Button7"));
    }

    void zoomBarsHoldTheirRanges()
    {
        for (const QScrollBar* bar : {&Get<QScrollBar>("ScrollBar1"), &Get<QScrollBar>("ScrollBar2")}) {
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            const lumidip::layout::BarRange& range = lumidip::layout::ControlNamed(qPrintable(bar->objectName())).Range;
            // The outer parentheses keep the commas inside the braces from being taken as
            // separators of the macro's arguments.
            QCOMPARE((QList<int>{bar->minimum(), bar->maximum(), bar->value()}),
                     (QList<int>{range.Minimum, range.Maximum, range.Position}));
            QCOMPARE(bar->singleStep(), range.SingleStep);
            QCOMPARE(bar->pageStep(), range.PageStep);
            // With tracking on, the value changes while the thumb is being dragged, which
            // draggingTheThumbRedrawsOnTheWay relies on.
            QVERIFY(bar->hasTracking());
        }
    }

    // The arrows' width and the thumb's length are the table's, the thumb's whatever the
    // page step, which would lengthen a stock bar's; the style draws the thumb's border a
    // pixel over each neighbour, beyond the rectangle it gives the thumb.
    void zoomBarPartsAreTheTables()
    {
        const lumidip::layout::BarParts parts = lumidip::layout::ZoomBarParts;
        QScrollBar& bar = Get<QScrollBar>("ScrollBar2");
        const auto width = [this, &bar](QStyle::SubControl part) { return PartOf(bar, part).width(); };
        for (const int pageStep : {bar.pageStep(), bar.maximum() - bar.minimum()}) {
            bar.setPageStep(pageStep);
            QCOMPARE(width(QStyle::SC_ScrollBarSubLine), parts.ArrowWidth);
            QCOMPARE(width(QStyle::SC_ScrollBarAddLine), parts.ArrowWidth);
            QCOMPARE(width(QStyle::SC_ScrollBarSlider) + 2 * parts.ThumbOverlap, parts.ThumbLength);
        }
    }

    void compute_data()
    {
        QTest::addColumn<bool>("limbDarkened");
        QTest::addColumn<bool>("uniform");
        QTest::newRow("limb-darkened only") << true << false;
        QTest::newRow("both") << true << true;
        QTest::newRow("uniform only") << false << true;
    }

    void compute()
    {
        QFETCH(bool, limbDarkened);
        QFETCH(bool, uniform);
        Click("Button7");
        SetChecked("CheckBox1", limbDarkened);
        SetChecked("CheckBox2", uniform);
        Click("Button1");
        // Plays the same two check actions whatever the row, as SetChecked also names both boxes;
        // an action that asks for the state already set changes nothing on either side.
        const auto core = Core({{"start", {}},
                                {"check", {"CheckBox1", limbDarkened ? "1" : "0"}},
                                {"check", {"CheckBox2", uniform ? "1" : "0"}},
                                {"compute", {}}});
        QCOMPARE(Edit("Edit1").text(), CoreText(*core, "Edit1"));
        QCOMPARE(Edit("Edit2").text(), CoreText(*core, "Edit2"));
        // Not equal means here that the readout is filled exactly when its curve was asked for:
        // with true the field must not be empty, with false it must be.
        QVERIFY(Edit("Edit1").text().isEmpty() != limbDarkened);
        QVERIFY(Edit("Edit2").text().isEmpty() != uniform);
        const QImage expected = Copy(core->Form().Surface());
        // The picture held and the picture painted are compared separately, so an error in the
        // drawing can be told from one in the widget's painting. The window has its full size, so
        // no scaling comes between them.
        QCOMPARE(Picture(), expected);
        QCOMPARE(Shown(), expected);
    }

    // A result field is written by its own branch only; the plot area stays empty.
    void computeWithNeitherBoxDrawsNothingAndKeepsTheResults()
    {
        Click("Button7");
        // The first compute leaves a curve and a readout behind; the second, with the box cleared,
        // has to remove the curve and leave the readout alone. On a fresh window neither could be
        // observed.
        Click("Button1");
        SetChecked("CheckBox1", false);
        Click("Button1");
        QVERIFY(Surface().Empty());
        // The core is played with a single compute, since the second one must not have touched the
        // text.
        QCOMPARE(Edit("Edit1").text(), CoreText(*Core({{"start", {}}, {"compute", {}}}), "Edit1"));
        // The empty area shows the white panel behind it.
        QCOMPARE(Rgb32(Get("Panel1").grab().toImage()), White());
    }

    void parseErrorShowsTheBoxAfterClearingThePlot()
    {
        Click("Button7");
        // With both boxes ticked the first compute fills both readouts and the plot, so there is
        // something to clear and something to keep when the second one fails on "abc".
        SetChecked("CheckBox2", true);
        Click("Button1");
        Edit("Edit5").setText(QStringLiteral("abc"));
        BoxCloser closer;
        Click("Button1");
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        const auto core = Core({{"start", {}}, {"check", {"CheckBox2", "1"}}, {"compute", {}},
                                {"field", {"Edit5", "abc"}}, {"compute", {}}});
        QCOMPARE(box->Text, OnlyMessage(*core));
        QCOMPARE(box->Icon, QMessageBox::Critical);
        QCOMPARE(box->Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->ButtonCount, 1);
        QCOMPARE(box->Title, Caption(lumidip::layout::ControlNamed("Form1")));
        // The plot is cleared before the fields are read, so a field that cannot be read leaves an
        // empty plot, while the readouts still show the last good compute.
        QVERIFY(Surface().Empty());
        QVERIFY(!Edit("Edit1").text().isEmpty() && !Edit("Edit2").text().isEmpty());
        QCOMPARE(Edit("Edit1").text(), CoreText(*core, "Edit1"));
        QCOMPARE(Edit("Edit2").text(), CoreText(*core, "Edit2"));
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
        const auto core = Core({{"start", {}}, {"compute", {}}, {"field", {"Edit3", "3"}}, {"field", {"Edit4", "0"}},
                                {"check", {"CheckBox2", "1"}}, {"compute", {}}});
        QCOMPARE(box->Text, OnlyMessage(*core));
        QCOMPARE(Edit("Edit1").text(), CoreText(*core, "Edit1"));
        QCOMPARE(Edit("Edit2").text(), QString());
        QVERIFY(!core->Form().Surface().Empty() && Copy(core->Form().Surface()) != White());
        QCOMPARE(Picture(), Copy(core->Form().Surface()));

        // Shown smaller, the plot is the broken curve again, not what the fields hold now.
        Edit("Edit3").setText(QStringLiteral("0,4"));
        form->Arrange({683, 384});
        QVERIFY(Get("Image1").width() < PlotSurface::Width);
        QCOMPARE(Shown(), CoreAtSize(core->Form(), Get("Image1")));
        QCOMPARE(Picture(), Copy(core->Form().Surface()));
    }

    // At any device pixel ratio the plot shows the core's drawing of the last command's
    // curves at its own pixels: the whole curve, then the broken one with a field typed
    // after it, redrawn at a new size from what that command read. The clipboard keeps
    // the 750 x 500 picture.
    void plotShowsTheCoresCurvesAtTheDevicePixels()
    {
        Click("Button7");
        Click("Button1");
        const auto whole = Core({{"start", {}}, {"compute", {}}});
        QCOMPARE(Shown(), CoreAtSize(whole->Form(), Get("Image1")));
        QCOMPARE(Picture(), Copy(whole->Form().Surface()));

        // A burst of zoom changes before the next frame: that one paint shows the last.
        std::vector<lumidip::scenarios::Action> actions{{"start", {}}, {"compute", {}}};
        const int start = Get<QScrollBar>("ScrollBar1").value();
        for (const int moved : {start + 7, start - 3, start + 12}) {
            Get<QScrollBar>("ScrollBar1").setValue(moved);
            actions.push_back({"yzoom", {std::to_string(moved)}});
        }
        const auto zoomed = Core(actions);
        QCOMPARE(Shown(), CoreAtSize(zoomed->Form(), Get("Image1")));
        QCOMPARE(Picture(), Copy(zoomed->Form().Surface()));

        Edit("Edit3").setText(QStringLiteral("3"));
        Edit("Edit4").setText(QStringLiteral("0"));
        BoxCloser closer;
        Click("Button1");
        QVERIFY(closer.Seen());
        Edit("Edit4").setText(QStringLiteral("0,2"));
        actions.insert(actions.end(), {{"field", {"Edit3", "3"}}, {"field", {"Edit4", "0"}}, {"compute", {}}});
        const auto broken = Core(actions);
        QVERIFY(broken->Form().Curves().LimbDarkened.size() > 1);
        for (const QSize area : {QSize(1280, 1024), QSize(683, 384), QSize(340, 600)}) {
            form->Arrange(area);
            QCOMPARE(Shown(), CoreAtSize(broken->Form(), Get("Image1")));
            QCOMPARE(Picture(), Copy(broken->Form().Surface()));
        }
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
        // The core is not given the unreadable text. An equal picture and readout therefore show
        // that the field had no influence, beyond the fact that no box came up.
        const auto core = Core({{"start", {}}, {"check", {"CheckBox1", "0"}}, {"check", {"CheckBox2", "1"}},
                                {"compute", {}}});
        QVERIFY(!Edit("Edit2").text().isEmpty());
        QCOMPARE(Edit("Edit2").text(), CoreText(*core, "Edit2"));
        QCOMPARE(Picture(), Copy(core->Form().Surface()));
    }

    void clickOnTheCheckedPlanetKeepsFieldsEditedByHand()
    {
        const std::string checked(lumidip::DefaultPreset.RadioButton);
        Click("Button7");
        Edit("Edit3").setText(QStringLiteral("0,5"));
        // A click on a radio button that is already checked still emits clicked(), though not
        // toggled(), so loading the preset on each click would overwrite the text typed above.
        Click(checked.c_str());
        QVERIFY(Get<QRadioButton>(checked.c_str()).isChecked());
        QCOMPARE(Edit("Edit3").text(), QStringLiteral("0,5"));
    }

    // Down on the checked planet chooses the next one, as the core's key table says.
    void planetChosenByKeyboard()
    {
        Click("Button7");
        const auto core = Core({{"start", {}}, {"key", {"Down"}}});
        const std::string before(Core({{"start", {}}})->Planet());
        // Checks the expectation itself: if the core stayed on the same planet, a Down key without
        // any effect would pass the comparisons below.
        QVERIFY(core->Planet() != before);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(Get<QRadioButton>(std::string(core->Planet()).c_str()).isChecked());
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), core->Focus());
        for (const char* edit : {"Edit3", "Edit4", "Edit5", "Edit6"}) {
            QCOMPARE(Edit(edit).text(), CoreText(*core, edit));
        }
    }

    // A fault of the face itself is the program's, not the user's: the box says so in
    // German, under the window's caption.
    void aFaceFaultShowsInGermanInTheErrorBox()
    {
        BoxCloser closer;
        lumidip::Guarded(form.get(), [] { throw std::invalid_argument("Edit9 is no edit field"); });
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        QCOMPARE(box->Text, QString::fromStdString(lumidip::WithFullStop(lumidip::texts::FaceFault)));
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
        // The whole group of planets counts as one Tab stop, and its members are listed in their
        // order on screen, so front and back are the two ends.
        const lumidip::layout::TabStop planets = lumidip::layout::TabStops().front();
        const std::string name(first ? planets.front() : planets.back());
        Click("Button7");
        Click(name.c_str());
        Click("Button1");
        // Recorded before the key is pressed. Stopping at the end must also mean that no preset is
        // loaded again and nothing is recomputed, so fields and readout have to come out
        // unchanged.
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

    // The planet whose vertical factor is not one keeps it when the y-zoom moves.
    void planetFactorStaysWhenTheYZoomMoves()
    {
        // Looks the planet up by its property, not by name, so the test goes on working when the
        // presets are reordered. The check after it fails if no such row is left.
        const auto deep = std::find_if(lumidip::PlanetPresets.begin(), lumidip::PlanetPresets.end(),
                                       [](const lumidip::PlanetPreset& row) { return row.YFactor != 1.0; });
        QVERIFY(deep != lumidip::PlanetPresets.end());
        const std::string planet(deep->RadioButton);
        // One step off the start position, so that the bar really changes and runs its handler.
        const int moved = lumidip::layout::ControlNamed("ScrollBar1").Range.Position + 1;
        Click("Button7");
        Click(planet.c_str());
        QCOMPARE(form->Scales().YFactor, deep->YFactor);
        Get<QScrollBar>("ScrollBar1").setValue(moved);
        const auto core = Core({{"start", {}}, {"planet", {planet}}, {"yzoom", {std::to_string(moved)}}});
        // A handler that lost the factor would give position × 1000. With a factor of 0.1,
        // position 21 has to give 21 × 100 = 2100.
        QCOMPARE(form->Scales().YScale, core->Form().Scales().YScale);
        QCOMPARE(form->Scales().YFactor, deep->YFactor);
        QCOMPARE(Edit("Edit1").text(), CoreText(*core, "Edit1"));
        QCOMPARE(Picture(), Copy(core->Form().Surface()));
    }

    void zoomBarKeys_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        for (const char* bar : {"ScrollBar1", "ScrollBar2"}) {
            // The key is carried twice, as Qt's number for the widget and as the name the core's
            // player takes. Two bars and six keys make twelve rows.
            for (const auto& [key, name] : std::initializer_list<std::pair<int, const char*>>{
                     {Qt::Key_Right, "Right"}, {Qt::Key_Left, "Left"}, {Qt::Key_PageUp, "PageUp"},
                     {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"}}) {
                QTest::addRow("%s %s", bar, name) << bar << key << name;
            }
        }
    }

    // Every change of a bar's position stores its scale and redraws the whole plot, where
    // the core's key table puts the bar.
    void zoomBarKeys()
    {
        QFETCH(QString, bar);
        QFETCH(int, key);
        QFETCH(QString, name);
        Click("Button7");
        QScrollBar& scrollBar = Get<QScrollBar>(bar.toLatin1().constData());
        scrollBar.setFocus();
        QVERIFY(scrollBar.hasFocus());
        QTest::keyClick(&scrollBar, Qt::Key(key));
        const auto core = Core({{"start", {}}, {"focus", {bar.toStdString()}}, {"key", {name.toStdString()}}});
        QCOMPARE(scrollBar.value(), core->Form().Position(bar.toStdString()));
        // Both scales are compared whichever bar was moved, so a bar that writes the other one's
        // scale is caught.
        QCOMPARE(form->Scales().YScale, core->Form().Scales().YScale);
        QCOMPARE(form->Scales().XScale, core->Form().Scales().XScale);
        QCOMPARE(Edit("Edit1").text(), CoreText(*core, "Edit1"));
        QCOMPARE(Picture(), Copy(core->Form().Surface()));
    }

    // The wheel moves the bar as the core's key table says for a notch.
    void zoomBarWheel()
    {
        Click("Button7");
        QScrollBar& bar = Get<QScrollBar>("ScrollBar1");
        const int before = bar.value();
        // Qt counts wheel turns in eighths of a degree, and an ordinary notch is 15 degrees: 15 ×
        // 8 = 120. The turn is vertical although the bar lies horizontally, as with a common mouse
        // wheel.
        QWheelEvent notch(QPointF(5, 5), bar.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &notch);
        const lumidip::layout::BarRange range = lumidip::layout::ControlNamed("ScrollBar1").Range;
        // A notch away from the user raises the position, and the minimum stands for the bar's own
        // limit at its upper end.
        QCOMPARE(bar.value(), std::min(range.Maximum, before + lumidip::keys::WheelSteps(range, 1.0)));
        // The second argument sets the horizontal scale, on which YScale does not depend; any
        // position would do there.
        QCOMPARE(form->Scales().YScale, Scales(bar.value(), range.Position).YScale);
    }

    void wheelOverABarGoesWhereTheCoreSays_data()
    {
        QTest::addColumn<QSize>("area");  // none: the table's window
        QTest::addColumn<QPoint>("turn");
        QTest::newRow("fixed, a notch up") << QSize() << QPoint(0, 120);
        QTest::newRow("fixed, sideways") << QSize() << QPoint(120, 0);
        QTest::newRow("fixed, mostly sideways") << QSize() << QPoint(-120, 30);
        QTest::newRow("scrolled, a notch down") << QSize(683, 384) << QPoint(0, -120);
        QTest::newRow("scrolled, sideways") << QSize(683, 384) << QPoint(-120, 0);
    }

    // Whether a turn over a bar is the bar's or the page's is the core's rule: the bar
    // turns as the core says, and a turn it does not take scrolls the page up or down
    // where that has room, and never sideways here, where the page is as wide as its view.
    void wheelOverABarGoesWhereTheCoreSays()
    {
        QFETCH(QSize, area);
        QFETCH(QPoint, turn);
        Click("Button7");
        if (area.isValid()) {
            form->Arrange(area);
        }
        const auto* scroller = form->findChild<QScrollArea*>();
        QScrollBar* page = scroller != nullptr ? scroller->verticalScrollBar() : nullptr;
        const bool scrolls = page != nullptr && page->maximum() > page->minimum();
        QCOMPARE(scrolls, area.isValid());
        // At the top, with room to scroll down.
        if (scrolls) {
            page->setValue(page->minimum());
        }
        const int scrolledBefore = scrolls ? page->value() : 0;

        QScrollBar& bar = Get<QScrollBar>("ScrollBar1");
        const int before = bar.value();
        QWheelEvent wheel(QPointF(5, 5), bar.mapToGlobal(QPointF(5, 5)), QPoint(), turn, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);

        const lumidip::keys::WheelAxis axis = std::abs(turn.x()) > std::abs(turn.y()) ? lumidip::keys::WheelAxis::Sideways
                                                                                       : lumidip::keys::WheelAxis::Vertical;
        const lumidip::layout::BarRange range = lumidip::layout::ControlNamed("ScrollBar1").Range;
        const bool turnsBar = lumidip::keys::WheelTurnsBar(scrolls, axis);
        const int steps = turnsBar ? lumidip::keys::WheelSteps(range, turn.y() / 120.0) : 0;
        QCOMPARE(bar.value(), std::clamp(before + steps, range.Minimum, range.Maximum));
        if (scrolls) {
            const bool scrolledDown = !turnsBar && axis == lumidip::keys::WheelAxis::Vertical;
            QCOMPARE(page->value() > scrolledBefore, scrolledDown);
            QCOMPARE(scroller->horizontalScrollBar()->value(), 0);
        }
    }

    void zoomBarMouse_data()
    {
        // The expected values assume that the start position lies at least one page step away from
        // both ends; closer to an end the bar would stop there and the rows would no longer hold.
        const lumidip::layout::BarRange range = lumidip::layout::ControlNamed("ScrollBar1").Range;
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("value");
        QTest::newRow("right arrow") << int(QStyle::SC_ScrollBarAddLine) << range.Position + range.SingleStep;
        QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << range.Position - range.SingleStep;
        QTest::newRow("trough right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << range.Position + range.PageStep;
        QTest::newRow("trough left of the thumb") << int(QStyle::SC_ScrollBarSubPage) << range.Position - range.PageStep;
    }

    // The mouse on the bar is Qt's own: the arrows step by the single step, the trough by
    // the page step.
    void zoomBarMouse()
    {
        QFETCH(int, part);
        QFETCH(int, value);
        Click("Button7");
        QScrollBar& bar = Get<QScrollBar>("ScrollBar1");
        QTest::mouseClick(&bar, Qt::LeftButton, {}, CentreOf(bar, QStyle::SubControl(part)));
        QCOMPARE(bar.value(), value);
        // Asks the core for the scale at the same position, so the click must have gone through
        // the form's handler and not merely have moved the thumb.
        QCOMPARE(form->Scales().YScale, Core({{"start", {}}, {"yzoom", {std::to_string(value)}}})->Form().Scales().YScale);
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
        // The button is still held at this point, so whatever is compared below happened during
        // the drag and not on its release.
        QVERIFY(bar.isSliderDown());
        QVERIFY(bar.value() > lumidip::layout::ControlNamed("ScrollBar1").Range.Position);
        // The distance of 20 pixels is turned into a position by the style, so the core is set to
        // the position the bar has reached and not to a fixed one.
        const auto core = Core({{"start", {}}, {"yzoom", {std::to_string(bar.value())}}});
        QCOMPARE(form->Scales().YScale, core->Form().Scales().YScale);
        QCOMPARE(Picture(), Copy(core->Form().Surface()));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(20, 0));
    }

    // A failing redraw has stored the new scale already.
    void zoomChangeThatFailsKeepsItsScale()
    {
        Click("Button7");
        // Larger than the largest double, which is about 1.8E308, so the redraw that the bar sets
        // off has to fail.
        Edit("Edit6").setText(QStringLiteral("1E400"));
        BoxCloser closer;
        const lumidip::layout::BarRange range = lumidip::layout::ControlNamed("ScrollBar2").Range;
        const int moved = range.Position + 1;
        Get<QScrollBar>("ScrollBar2").setValue(moved);
        const std::optional<Box> box = closer.Seen();
        QVERIFY(box);
        const auto core = Core({{"start", {}}, {"field", {"Edit6", "1E400"}}, {"xzoom", {std::to_string(moved)}}});
        QCOMPARE(box->Text, OnlyMessage(*core));
        QCOMPARE(form->Scales().XScale, core->Form().Scales().XScale);
        // Compares with the scale at start-up as well: equality with the core alone would also
        // hold if neither side had taken the new position.
        QVERIFY(form->Scales().XScale != Core({})->Form().Scales().XScale);
        QVERIFY(Surface().Empty());
    }

    void pressHeldWhenTheRedrawFails_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QPoint>("drag");
        // A null point stands for no drag. The arrow changes the value on the press itself,
        // whereas the thumb has to be moved first.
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
        // With N = 0 each redraw fails, so one box stands for one change of the bar, and a repeat
        // or a further move would raise another.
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
        // Goes twice as far as the drag that failed. A thumb still following the mouse would
        // change the value again and open a second box.
        QTest::mouseMove(&bar, pressed + 2 * drag);
        QCOMPARE(closer.Count(), 1);
        // The step that failed is kept, both as the bar's position and as the scale; letting go of
        // the bar must not take it back.
        QVERIFY(bar.value() > lumidip::layout::ControlNamed("ScrollBar1").Range.Position);
        QCOMPARE(form->Scales().YScale, Scales(bar.value(), 0).YScale);
        QVERIFY(!bar.isSliderDown());
    }

    void clipboardAfterClearingIsEmpty()
    {
        QClipboard* clipboard = QApplication::clipboard();
        // Puts something on the clipboard first. Copying an empty plot has to remove it, so a
        // button that simply did nothing would fail the checks below.
        clipboard->setText(QStringLiteral("vorher"));
        Click("Button7");
        Click("Button1");
        Click("Button4");
        QVERIFY(Surface().Empty());
        QCOMPARE(Edit("Edit1").text(), CoreText(*Core({{"start", {}}, {"compute", {}}, {"clear", {}}}), "Edit1"));
        Click("Button6");
        const QMimeData* data = clipboard->mimeData();
        // An empty clipboard may be reported as no data object or as one without formats,
        // depending on the platform, so both are accepted.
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
        const QImage expected = Copy(Core({{"start", {}}, {"check", {"CheckBox2", "1"}}, {"compute", {}}})->Form().Surface());
        QCOMPARE(Rgb32(QApplication::clipboard()->image()), expected);
    }

    void infoAndBackToTheSimulationLeaveThePlot()
    {
        Click("Button7");
        Click("Button1");
        // Taken before leaving the simulation, to be compared after coming back with both the
        // picture held and the picture painted.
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
        QCOMPARE(Edit("Edit1").text(), CoreText(*Core({{"start", {}}, {"compute", {}}}), "Edit1"));
    }

    void introTextReadsLinesOfPieces_data()
    {
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<QString>("body");
        const auto row = [](const char* tag, const char* blocks, const char* body) {
            QTest::newRow(tag) << QString::fromUtf8(blocks) << QString::fromUtf8(body);
        };
        const auto piece = [](const char* text, const char* script) {
            return QStringLiteral(R"({"text":"%1","size":16,"script":"%2","italic":false,"family":null})")
                .arg(QString::fromUtf8(text), QString::fromUtf8(script));
        };
        const QByteArray formula = QStringLiteral(R"({"kind":"formula","size":16,"lines":[[%1,%2,%3,%4],[%5]]})")
                                       .arg(piece("(R", "none"), piece("P", "sub"), piece(")", "none"), piece("12", "sup"),
                                            piece("x", "none"))
                                       .toUtf8();
        row("pieces of a line, a raised digit as its superscript", formula.constData(), "(RP)¹²\nx");
        row("a diagram's description, then its labels",
            R"({"kind":"diagram","description":"Skizze einer Kurve.","labels":[[{"text":"Zeit","size":13,)"
            R"("script":"none","italic":false,"family":null}]],"box":{"left":0,"top":0,"width":1,"height":1},"art":"<g/>"})",
            "Skizze einer Kurve.\nZeit");
    }

    void introTextReadsLinesOfPieces()
    {
        QFETCH(QString, blocks);
        QFETCH(QString, body);
        const lumidip::IntroText text =
            lumidip::ReadIntroText(QStringLiteral(R"({"title":"T","family":"Sans","blocks":[%1]})").arg(blocks).toUtf8());
        QCOMPARE(text.Title, QStringLiteral("T"));
        QCOMPARE(text.Body, body);
    }

    // The window reads its intro picture's own words: a few of its lines, whole.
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

    void keyNamesAreTheTables_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("name");
        // Which chords the table binds is the core's: a chord's name there, or none.
        const auto tables = [](lumidip::keys::Held held, std::string_view key) {
            const std::string_view named = lumidip::keys::NameInTable(lumidip::keys::Chord(held, key));
            return QString::fromUtf8(named.data(), qsizetype(named.size()));
        };
        const std::optional<QtChord> sound = QtChordOf(lumidip::keys::SoundKey);
        QVERIFY(sound);
        const lumidip::keys::Held ctrlShift{.Ctrl = true, .Shift = true};
        const int ctrlShiftHeld = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "Enter";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Enter";
        QTest::newRow("keypad Up") << int(Qt::Key_Up) << int(Qt::KeypadModifier) << "Up";
        QTest::newRow("the sound's chord") << int(sound->Key) << int(sound->Held)
                                           << QString::fromUtf8(lumidip::keys::SoundKey.data(),
                                                                qsizetype(lumidip::keys::SoundKey.size()));
        QTest::newRow("Ctrl+Shift+Return") << int(Qt::Key_Return) << ctrlShiftHeld << tables(ctrlShift, "Enter");
        QTest::newRow("Ctrl+Shift+keypad Enter")
            << int(Qt::Key_Enter) << int(ctrlShiftHeld | Qt::KeypadModifier) << tables(ctrlShift, "Enter");
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << tables({.Ctrl = true}, "Enter");
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << tables({.Shift = true}, "Enter");
        QTest::newRow("Alt+Ctrl+Shift+Return") << int(Qt::Key_Return) << int(ctrlShiftHeld | Qt::AltModifier)
                                               << tables({.Alt = true, .Ctrl = true, .Shift = true}, "Enter");
        QTest::newRow("Ctrl+Shift+Space") << int(Qt::Key_Space) << ctrlShiftHeld << tables(ctrlShift, "Space");
        // AltGr is no modifier of a chord.
        QTest::newRow("AltGr+Space") << int(Qt::Key_Space) << int(Qt::GroupSwitchModifier) << "";
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << "";
    }

    // A Qt key with its modifiers by the key table's name, the sound's chord as the table
    // writes it.
    void keyNamesAreTheTables()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, name);
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        const std::string_view named = lumidip::KeyName(press);
        QCOMPARE(QString::fromUtf8(named.data(), qsizetype(named.size())), name);
    }

    // Outside a dialog a push button is not auto-default, and Qt then leaves Return and Enter
    // alone and reacts to Space. The form has to supply this behaviour itself; both the main key
    // and the one on the keypad are tried.
    void enterPressesTheFocusedButton()
    {
        Click("Button7");
        Get("Button1").setFocus();
        QTest::keyClick(&Get("Button1"), Qt::Key_Return);
        QVERIFY(!Edit("Edit1").text().isEmpty());
        QCOMPARE(Edit("Edit1").text(), CoreText(*Core({{"start", {}}, {"compute", {}}}), "Edit1"));
        Get("Button5").setFocus();
        QTest::keyClick(&Get("Button5"), Qt::Key_Enter);
        QVERIFY(Get("Panel8").isVisible());
    }

    void playsTheScenarios_data()
    {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const lumidip::scenarios::Scenario& scenario : lumidip::scenarios::Scenarios(U',')) {
            // A row carries the scenario's index and not the scenario, as the test macros would
            // need a type registered with Qt. PlayScenario builds the list again and relies on its
            // having the same order.
            QTest::newRow(scenario.Name.c_str()) << index++;
        }
    }

    // Each step through the widgets, as a user works them, and after it the same as the
    // core's window shows.
    void playsTheScenarios()
    {
        QFETCH(int, index);
        PlayScenario(index);
    }

    // Stands among the slots, but QtTest runs those without parameters, so this one is not taken
    // for a test. Both scenario tests call it, one in the window as built and one after arranging
    // it for a small area.
    void PlayScenario(int index)
    {
        const lumidip::scenarios::Scenario scenario = lumidip::scenarios::Scenarios(U',').at(std::size_t(index));
        lumidip::scenarios::WindowPlayer core(U',');
        // Lives through the whole scenario, so a box is answered at whichever step it comes up.
        BoxCloser closer;
        lumidip::scenarios::Shown shown = lumidip::scenarios::ShownNow(core, "start-up");
        // The windows are compared once before any step, so that a difference present from the
        // start is not blamed on the first action.
        QStringList differences = DifferencesFromCore(shown, core.Form().Surface(), closer, {});
        QVERIFY2(differences.isEmpty(), qPrintable("start-up: " + differences.join(", ")));
        for (const lumidip::scenarios::Action& step : scenario.Steps) {
            PlayStep(step);
            // PlayStep reports a failure by returning early; going on would compare a window in
            // which the step was never carried out.
            if (QTest::currentTestFailed()) {
                return;
            }
            core.Play(step);
            // Kept before shown is overwritten, since DifferencesFromCore uses the difference
            // between the two lists to decide on a Tab walk.
            const std::vector<std::string> tabStopsBefore = shown.TabStops;
            shown = lumidip::scenarios::ShownNow(core, lumidip::scenarios::FormatAction(step));
            differences = DifferencesFromCore(shown, core.Form().Surface(), closer, tabStopsBefore);
            QVERIFY2(differences.isEmpty(), qPrintable(QString::fromStdString(shown.Label) + ": " + differences.join(", ")));
        }
    }

    // The caption and the screen reader's name follow the core's (that a screen reader hears
    // the change is tests/app/accessibility_test.py's); a second press stops the sound.
    void soundButtonPlaysAndStops()
    {
        RequireSoundServer();
        Click("Button7");
        Click("Button1");
        QAbstractButton& button = Get<QAbstractButton>(SoundButton().c_str());
        Click(SoundButton().c_str());
        const auto playing = Core({{"start", {}}, {"compute", {}}, {"sound", {"play"}}});
        // The caption during playback comes from the core, whereas the one after the second press
        // is the table's, the same as before the sound.
        const QString stop = QString::fromUtf8(playing->Form().Caption(SoundButton()).data());
        QCOMPARE(button.text(), stop);
        QCOMPARE(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name), stop);
        QVERIFY(form->Sound().Playing());
        Click(SoundButton().c_str());
        QVERIFY(!form->Sound().Playing());
        QCOMPARE(button.text(), Caption(lumidip::layout::ControlFor(lumidip::layout::Purpose::Sound)));
    }

    // The shortcut plays from a field without typing into it; Escape stops the sound, and
    // in silence it is left to Qt; a compute stops the sound.
    void shortcutEscapeAndComputeWorkTheSound()
    {
        RequireSoundServer();
        Click("Button7");
        Click("Button1");
        QLineEdit& field = Edit("Edit5");
        field.setFocus();
        const QString before = field.text();
        const std::optional<QtChord> sound = QtChordOf(lumidip::keys::SoundKey);
        QVERIFY(sound);
        QTest::keyClick(&field, sound->Key, sound->Held);
        QVERIFY(form->Sound().Playing());
        QCOMPARE(field.text(), before);
        QTest::keyClick(&field, Qt::Key_Escape);
        QVERIFY(!form->Sound().Playing());
        QTest::keyClick(&Get("CheckBox1"), sound->Key, sound->Held);
        QVERIFY(form->Sound().Playing());
        Click("Button1");
        QVERIFY(!form->Sound().Playing());
        QCOMPARE(Get<QAbstractButton>(SoundButton().c_str()).text(),
                 Caption(lumidip::layout::ControlFor(lumidip::layout::Purpose::Sound)));
    }

    // Qt's audio sink turns the event loop as it goes: a window never shown still has
    // events waiting, which once reached its widgets half destroyed.
    void aWindowThatPlayedGoesCleanly()
    {
        RequireSoundServer();
        auto unshown = std::make_unique<lumidip::TForm1>();
        for (const char* name : {"Button7", "Button1"}) {
            // click() works on a button that has never been shown, so no mouse position is needed
            // in a window without a screen.
            unshown->findChild<QAbstractButton*>(QLatin1String(name))->click();
        }
        unshown->findChild<QAbstractButton*>(QString::fromStdString(SoundButton()))->click();
        QVERIFY(unshown->Sound().Playing());
        // The destruction during playback is the test itself: nothing is compared afterwards, and
        // getting through it without a crash is the result.
        unshown.reset();
    }

    // Run alone, where no sound server answers (tests/desktop/CMakeLists.txt): the press
    // opens the box with the core's message, and the window goes on.
    void noSoundServerOpensTheErrorBox()
    {
        if (qEnvironmentVariableIsEmpty("LUMIDIP_NO_SOUND_SERVER")) {
            QSKIP("runs as window_without_sound");
        }
        Click("Button7");
        Click("Button1");
        BoxCloser closer;
        Click(SoundButton().c_str());
        // The refusal may arrive after the click has returned, so the count is polled while the
        // event loop runs.
        QTRY_COMPARE(closer.Count(), 1);
        // The core makes no sound of its own, so it is told about the refusal as a separate action
        // after "play".
        const auto refused = Core({{"start", {}}, {"compute", {}}, {"sound", {"play"}}, {"sound", {"refused"}}});
        QCOMPARE(closer.TakeTexts(), refused->Messages());
        QVERIFY(!form->Sound().Playing());
        QCOMPARE(Get<QAbstractButton>(SoundButton().c_str()).text(),
                 Caption(lumidip::layout::ControlFor(lumidip::layout::Purpose::Sound)));
        // One more click after the box has closed shows that the window still answers.
        Click("Button4");
        QVERIFY(Get("Panel1").isVisible());
    }

    void arrangesForTheAvailableArea_data()
    {
        QTest::addColumn<QSize>("area");
        // 1366 × 768 at 200 %; a 1920 × 1080 screen at 200 % less a task bar; the core's
        // narrowest screen, where panels flow, with room for the scroll area's bar and frame.
        QTest::newRow("683 x 384") << QSize(683, 384);
        QTest::newRow("960 x 520") << QSize(960, 520);
        const int barRoom = 20;
        QTest::newRow("the narrowest, taller") << QSize(lumidip::layout::NarrowestScreen.Width + barRoom, 600);
    }

    // Every panel where the core's arrangement for the area puts it, the plot at the
    // core's scale, a flowed panel's controls at their flowed boxes; the window no larger
    // than the area, every Tab stop reached and, once focused, scrolled into view.
    void arrangesForTheAvailableArea()
    {
        QFETCH(QSize, area);
        Click("Button7");
        form->Arrange(area);
        QCOMPARE(form->size(), area);
        auto* scroller = form->findChild<QScrollArea*>();
        QVERIFY(scroller != nullptr);
        // The arrangement for what the page shows of the window: the area less the bars.
        const QRect viewport = scroller->viewport()->rect();
        const lumidip::layout::Arrangement core = lumidip::layout::ArrangementFor(viewport.width(), viewport.height());
        QVERIFY(core.Kind != lumidip::layout::ArrangementKind::Table);
        QVERIFY(scroller->widget()->width() <= viewport.width());
        const std::string intro(lumidip::layout::ControlFor(lumidip::layout::Purpose::IntroPage).Name);
        const auto near = [](int shown, double expected) { return std::abs(shown - expected) <= 0.5; };
        for (const lumidip::layout::PlacedPanel& panel : core.Panels) {
            const std::string name(panel.Name);
            const QRect shown = Get(name.c_str()).geometry();
            const lumidip::layout::Box& box = panel.Bounds;
            QVERIFY2(Get(name.c_str()).parentWidget() == scroller->widget(), name.c_str());
            QVERIFY2(near(shown.left(), box.Left) && near(shown.top(), box.Top), name.c_str());
            if (name == intro) {
                // It holds its picture and its button at their size.
                QVERIFY(shown.width() >= box.Width - 0.5 && shown.height() >= box.Height - 0.5);
            } else {
                QVERIFY2(near(shown.right() + 1, box.Left + box.Width) && near(shown.bottom() + 1, box.Top + box.Height),
                         name.c_str());
            }
            for (const lumidip::layout::FlowedControl& control : panel.Controls) {
                const lumidip::layout::Rect flowed = control.Bounds;
                QCOMPARE(Get(std::string(control.Name).c_str()).geometry(),
                         QRect(flowed.Left, flowed.Top, flowed.Width, flowed.Height));
            }
        }
        QCOMPARE(Get("Image1").geometry(), Get("Panel1").rect());
        QVERIFY(std::abs(Get("Image1").width() - PlotSurface::Width * core.PlotScale) <= 0.5);

        // In the arrangement's order, which a flowed panel's changes.
        std::vector<std::string_view> order;
        for (const lumidip::layout::TabStop& stop : lumidip::layout::TabStopsIn(core)) {
            order.insert(order.end(), stop.begin(), stop.end());
        }
        std::vector<std::string> stops;
        for (const std::string_view stop : Core({{"start", {}}})->TabStops()) {
            stops.emplace_back(stop);
        }
        std::stable_sort(stops.begin(), stops.end(), [&order](const std::string& a, const std::string& b) {
            return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
        });
        Get(stops.front().c_str()).setFocus();
        std::vector<std::string> walked;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            QWidget& focused = *QApplication::focusWidget();
            walked.push_back(focused.objectName().toStdString());
            const QRect inView(focused.mapTo(scroller->viewport(), QPoint(0, 0)), focused.size());
            QVERIFY2(viewport.contains(inView), qPrintable(focused.objectName()));
            QTest::keyClick(&focused, Qt::Key_Tab);
        }
        QCOMPARE(walked, stops);

        // A compute shows the core's curves drawn at the plot's size.
        Click("Button1");
        QCOMPARE(Shown(), CoreAtSize(Core({{"start", {}}, {"compute", {}}})->Form(), Get("Image1")));
        QCOMPARE(Picture(), Copy(Core({{"start", {}}, {"compute", {}}})->Form().Surface()));
    }

    // The area changes under the window: what was typed, the focus and an open error box
    // stay, and back on a large screen every widget stands as the table built it.
    void keepsTheStateAndTheBoxWhenTheAreaChanges()
    {
        Click("Button7");
        Edit("Edit5").setText(QStringLiteral("x"));
        Get("Button1").setFocus();
        // Stays false if no box comes up at all, so the check after the click covers that case
        // too.
        bool stillOpen = false;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            // Stopped first: processEvents below would otherwise run this same handler again
            // inside itself.
            timer.stop();
            // Rearranges while the box is open and the button's handler is still waiting for it,
            // which is the moment at which moving the widgets could close the box or take its
            // place.
            form->Arrange({683, 384});
            QCoreApplication::processEvents();
            stillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
            box->button(QMessageBox::Ok)->click();
        });
        // The click below does not return until the box is closed, so the timer has to be running
        // before it.
        timer.start();
        Click("Button1");
        QVERIFY(stillOpen);
        const auto core = Core({{"start", {}}, {"field", {"Edit5", "x"}}, {"compute", {}}});
        QCOMPARE(core->Messages().size(), std::size_t(1));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), core->Focus());
        QCOMPARE(Edit("Edit5").text(), QStringLiteral("x"));

        // Goes from one arranged form straight to a narrower one and then to a screen that holds
        // the whole window, where the scrolled page has to be gone again.
        form->Arrange({340, 600});
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), core->Focus());
        form->Arrange({1280, 1024});
        QVERIFY(form->findChild<QScrollArea*>() == nullptr);
        QCOMPARE(form->size(), QSize(lumidip::layout::ControlNamed("Form1").Bounds.Width,
                                     lumidip::layout::ControlNamed("Form1").Bounds.Height));
        QCOMPARE(QApplication::focusWidget()->objectName().toStdString(), core->Focus());
        QCOMPARE(Edit("Edit5").text(), QStringLiteral("x"));
        // Runs two of the tests as plain functions, to show that position, parent and stacking
        // order are again those of a window that was never rearranged.
        layoutFollowsTheTable();
        panelsStackInCreationOrder();
    }

    void playsTheScenariosScrolled_data() { playsTheScenarios_data(); }

    // The same, in the window arranged for 1366 × 768 at 200 %.
    void playsTheScenariosScrolled()
    {
        QFETCH(int, index);
        // Arranged while the intro page still shows, so the steps and comparisons, from the
        // start-up one on, take place in the scrolled window.
        form->Arrange({683, 384});
        PlayScenario(index);
    }

    void endClosesTheWindow()
    {
        Click("Button7");
        Click("Button2");
        // Closing hides the window; the form itself still exists and is destroyed by cleanup. The
        // run goes on because initTestCase has switched off quitting with the last window.
        QVERIFY(!form->isVisible());
    }

    // The face shows the handler's state before it carries out the answer: the window that
    // closes on "Ende" has stopped the sound and shows the sound button's caption again.
    void theAnswerComesAfterTheShownState()
    {
        RequireSoundServer();
        Click("Button7");
        Click("Button1");
        Click(SoundButton().c_str());
        QVERIFY(form->Sound().Playing());
        const auto ended = Core({{"start", {}}, {"compute", {}}, {"sound", {"play"}}});
        static_cast<void>(ended->Form().Button2Click());
        QString caption;
        bool playing = true;
        const AtClose watcher(*form, [&] {
            caption = Get<QAbstractButton>(SoundButton().c_str()).text();
            playing = form->Sound().Playing();
        });
        Click("Button2");
        QVERIFY(!form->isVisible());
        const std::string_view expected = ended->Form().Caption(SoundButton());
        QCOMPARE(caption, QString::fromUtf8(expected.data(), qsizetype(expected.size())));
        QVERIFY(!playing);
    }
};

// Supplies main with a QApplication and runs the slots. The moc output is included below because
// the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
