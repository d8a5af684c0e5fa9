// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QWidget>

#include "render/zoom_scales.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumidip {

class PlotImage;
class ZoomBar;
struct PlanetPreset;
struct PlotContents;

// The program's only window: the plot area with the planet choice, the parameter
// fields, the zoom bars and the results around it, and the intro page on top of them.
// Every control carries its designer name as its object name.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The scales as the handlers last stored them.
    const ZoomScales& Scales() const { return scales_; }

protected:
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void CreatePlotPanel();
    void CreatePlanetPanel();
    void CreateZoomPanel();
    void CreateParameterPanel();
    void CreateResultPanel();
    void CreateCreditPanel();
    void CreateIntroPage();
    void SetTabOrder();
    void ConnectHandlers();

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();

    QRadioButton* CreatePlanetChoice(const char* name, QRect geometry);
    static const PlanetPreset& PresetOf(const QRadioButton& button);
    QRadioButton& CheckedPlanet() const;

    void ComputeAndDraw();
    // Renews the plot's accessible description for what it now shows.
    void DescribePlot(const PlotContents& contents);
    void ChoosePreset(const QRadioButton& button);

    // The user's locale's, for writing and reading the number fields.
    char32_t separator_;
    ZoomScales scales_;
    bool iconSet_ = false;

    QFrame* Panel1 = nullptr;
    PlotImage* Image1 = nullptr;

    QFrame* Panel2 = nullptr;
    QLabel* Label6 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QFrame* Shape1 = nullptr;

    QFrame* Panel3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    ZoomBar* ScrollBar1 = nullptr;
    ZoomBar* ScrollBar2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

    QFrame* Panel4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;

    QFrame* Panel5 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;

    QFrame* Panel7 = nullptr;
    QLabel* Label13 = nullptr;

    QFrame* Panel8 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* Button7 = nullptr;
    QLabel* Label14 = nullptr;
};

}  // namespace lumidip
