// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/Unit1.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/preset_texts.h"
#include "ui/compute_command.h"
#include "desktop/error_box.h"
#include "ui/plot_description.h"
#include "desktop/plot_image.h"
#include "desktop/zoom_bar.h"

namespace lumidip {
namespace {

char32_t LocaleSeparator()
{
    const QList<uint> separator = QLocale::system().decimalPoint().toUcs4();
    return separator.isEmpty() ? U'.' : static_cast<char32_t>(separator.front());
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), separator_(LocaleSeparator())
{
    CreateControls();
    SetTabOrder();
    // Only "zur Simulation" can be used while the intro page covers the other controls.
    Button7->setFocus();
    FormCreate();
    // Only now: setting up the bars and the checked planet must not run their handlers.
    ConnectHandlers();
}

bool TForm1::event(QEvent* event)
{
    // An error box opened from a zoom bar's change takes the mouse from the bar.
    if (event->type() == QEvent::WindowBlocked) {
        ScrollBar1->EndPress();
        ScrollBar2->EndPress();
    }
    // The icon waits for the first frame: loading Qt's SVG icon engine and drawing the
    // icon's sizes for the window manager would otherwise delay it, and no one sees the
    // icon before the window.
    if (event->type() == QEvent::Paint && !iconSet_) {
        iconSet_ = true;
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(QIcon(QStringLiteral(":/lumidip-icon.svg"))); }, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void TForm1::ConnectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    // valueChanged, not sliderReleased: a dragged thumb redraws at every position.
    connect(ScrollBar1, &ZoomBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &ZoomBar::valueChanged, this, &TForm1::ScrollBar2Change);

    // toggled(true) comes once a button becomes checked, by mouse or keyboard, and never
    // for a click on the button that is checked already.
    const auto onChecked = [this](QRadioButton* button, void (TForm1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                (this->*handler)();
            }
        });
    };
    onChecked(RadioButton1, &TForm1::RadioButton1Click);
    onChecked(RadioButton2, &TForm1::RadioButton2Click);
    onChecked(RadioButton3, &TForm1::RadioButton3Click);
    onChecked(RadioButton4, &TForm1::RadioButton4Click);
    onChecked(RadioButton5, &TForm1::RadioButton5Click);
    onChecked(RadioButton6, &TForm1::RadioButton6Click);
}

void TForm1::FormCreate()
{
    const PresetTexts texts = LoadPreset(DefaultPreset, scales_, separator_);
    Edit3->setText(Text(texts.U1));
    Edit4->setText(Text(texts.U2));
    Edit5->setText(Text(texts.Ratio));
    Edit6->setText(Text(texts.Impact));
    // Start-up sets the factor itself, whatever the default planet carries.
    scales_.SetYFactor(1.0);
    scales_.SetYZoom(ScrollBar1->value());
    scales_.SetXZoom(ScrollBar2->value());
    DescribePlot({});
}

const PlanetPreset& TForm1::PresetOf(const QRadioButton& button)
{
    const std::string name = button.objectName().toStdString();
    const auto& presets = PlanetPresets;
    const auto row = std::ranges::find(presets, name, &PlanetPreset::RadioButton);
    if (row == presets.end()) {
        throw std::logic_error("no planet for " + name);
    }
    return *row;
}

QRadioButton& TForm1::CheckedPlanet() const
{
    for (QRadioButton* planet : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6}) {
        if (planet->isChecked()) {
            return *planet;
        }
    }
    // One of the exclusive group is checked from creation on, and a click cannot uncheck it.
    return *RadioButton2;
}

void TForm1::ComputeAndDraw()
{
    CommandFields fields;
    fields.U1 = Edit3->text().toStdString();
    fields.U2 = Edit4->text().toStdString();
    fields.Ratio = Edit5->text().toStdString();
    fields.Impact = Edit6->text().toStdString();
    fields.LimbDarkened = CheckBox1->isChecked();
    fields.Uniform = CheckBox2->isChecked();
    PlotContents drawn;
    // The readouts go back on every exit: when the uniform branch fails, the limb-darkened
    // one has already written its result. A branch that did not finish keeps the old text.
    const auto writeBack = qScopeGuard([&] {
        if (drawn.LimbDarkenedLoss) {
            Edit1->setText(Text(*drawn.LimbDarkenedLoss));
        }
        if (drawn.UniformLoss) {
            Edit2->setText(Text(*drawn.UniformLoss));
        }
        DescribePlot(drawn);
    });
    lumidip::ComputeAndDraw(Image1->Surface(), scales_, fields, separator_, drawn);
}

void TForm1::DescribePlot(const PlotContents& contents)
{
    // Qt tells screen readers of the change, so a listener hears the new picture.
    Image1->setAccessibleDescription(Text(lumidip::DescribePlot(contents, ScrollBar1->value(), ScrollBar2->value())));
}

void TForm1::ChoosePreset(const QRadioButton& button)
{
    const PresetTexts texts = LoadPreset(PresetOf(button), scales_, separator_);
    Edit3->setText(Text(texts.U1));
    Edit4->setText(Text(texts.U2));
    Edit5->setText(Text(texts.Ratio));
    Edit6->setText(Text(texts.Impact));
    Edit1->clear();
    Edit2->clear();
}

void TForm1::Button1Click()
{
    Guarded(this, [this] { ComputeAndDraw(); });
}

void TForm1::Button4Click()
{
    Guarded(this, [this] {
        Image1->Surface().ClearPlot();
        DescribePlot({});
    });
}

// The new scale is stored before the redraw, so it stays even when the redraw fails.
void TForm1::ScrollBar1Change()
{
    Guarded(this, [this] {
        scales_.SetYZoom(ScrollBar1->value());
        ComputeAndDraw();
    });
}

void TForm1::ScrollBar2Change()
{
    Guarded(this, [this] {
        scales_.SetXZoom(ScrollBar2->value());
        ComputeAndDraw();
    });
}

void TForm1::RadioButton1Click()
{
    Guarded(this, [this] { ChoosePreset(*RadioButton1); });
}

void TForm1::RadioButton2Click()
{
    Guarded(this, [this] { ChoosePreset(*RadioButton2); });
}

void TForm1::RadioButton3Click()
{
    Guarded(this, [this] { ChoosePreset(*RadioButton3); });
}

void TForm1::RadioButton4Click()
{
    Guarded(this, [this] { ChoosePreset(*RadioButton4); });
}

void TForm1::RadioButton5Click()
{
    Guarded(this, [this] { ChoosePreset(*RadioButton5); });
}

void TForm1::RadioButton6Click()
{
    Guarded(this, [this] { ChoosePreset(*RadioButton6); });
}

void TForm1::Button6Click()
{
    Guarded(this, [this] {
        // Qt reports no failure to take the clipboard, so there is none to show here.
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QImage picture = Image1->Picture();
        if (picture.isNull()) {
            clipboard->clear();
        } else {
            clipboard->setImage(picture);
        }
    });
}

void TForm1::Button5Click()
{
    Guarded(this, [this] {
        Panel8->show();
        Panel8->raise();
        // Only "zur Simulation" is usable on the intro page; the focus must not stay
        // on a button now hidden beneath it.
        Button7->setFocus();
    });
}

void TForm1::Button7Click()
{
    Guarded(this, [this] {
        // The focus moves on to the next stop, the planets, at the checked one: left to
        // itself, Qt would hand it to the first planet, which Space would then load.
        if (Panel8->isAncestorOf(focusWidget())) {
            CheckedPlanet().setFocus(Qt::TabFocusReason);
        }
        Panel8->hide();
    });
}

void TForm1::Button2Click()
{
    Guarded(this, [this] { close(); });
}

}  // namespace lumidip
