#pragma once

#include "island/tour/featuretourtargets.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class AppModel;

// The tour's card as its QML sees it: the current step's texts, colour and
// buttons, and the buttons' effect on the model. Main thread.
class FeatureTourView final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(bool releaseNotesOpen READ releaseNotesOpen NOTIFY changed)
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString color READ color NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString target READ target NOTIFY changed)
    Q_PROPERTY(bool offersSettings READ offersSettings NOTIFY changed)
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY changed)
    // The footer's texts, translated; the second Skip is empty where absent.
    Q_PROPERTY(QString leadingButton READ leadingButton NOTIFY changed)
    Q_PROPERTY(QString secondSkip READ secondSkip NOTIFY changed)
    Q_PROPERTY(QString trailingButton READ trailingButton NOTIFY changed)
    Q_PROPERTY(QString settingsLink READ settingsLink NOTIFY changed)
    Q_PROPERTY(QString accent READ accent NOTIFY changed)
public:
    explicit FeatureTourView(AppModel& model, QObject* parent = nullptr);

    bool open() const;
    bool releaseNotesOpen() const;
    int page() const;
    int stepCount() const;
    QString symbol() const;
    QString color() const;
    QString title() const;
    QString detail() const;
    QString target() const;
    bool offersSettings() const;
    QString counter() const;
    QString progressLabel() const;
    QString leadingButton() const;
    QString secondSkip() const;
    QString trailingButton() const;
    QString settingsLink() const;
    QString accent() const;

    // The leading button: Skip on the first step, Back after.
    Q_INVOKABLE void leading();
    Q_INVOKABLE void back();
    Q_INVOKABLE void next();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void openSettings();

Q_SIGNALS:
    void changed();

private:
    QString translated(const QString& english) const;
    void showPage(int page);

    AppModel& m_model;
};

// The view-model as the FeatureTour singleton of Tarvio.Island, built over
// the model the composition root published.
struct FeatureTourSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::FeatureTourView)
    QML_NAMED_ELEMENT(FeatureTour)
    QML_SINGLETON
public:
    static FeatureTourView* create(QQmlEngine* qml, QJSEngine* js);
};

// The one registry of the tour's marked views.
struct FeatureTourTargetsSingleton {
    Q_GADGET
    QML_FOREIGN(tarvio::FeatureTourTargets)
    QML_NAMED_ELEMENT(FeatureTourTargets)
    QML_SINGLETON
public:
    static FeatureTourTargets* create(QQmlEngine* qml, QJSEngine* js);
};

// The guided cards' arithmetic for QML; it needs no model, so the release
// notes' card and tests use it alike.
class TourLayout final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double initialCardHeight READ initialCardHeight CONSTANT)
    // {header, content, footer} before the card has measured itself.
    Q_PROPERTY(QVariantMap initialMeasurements READ initialMeasurements CONSTANT)
public:
    using QObject::QObject;

    double initialCardHeight() const;
    QVariantMap initialMeasurements() const;

    // {cardWidth, cardHeight, maximumHeight, centerX, centerY (the card's centre),
    //  hole, ring (rects, absent without a target)}; `target` is a rect in
    // the overlay's coordinates or undefined.
    Q_INVOKABLE QVariantMap overlay(double width, double height, double contentTop, bool releaseNotes,
                                    double cardHeight, const QVariant& target) const;
    // The shade's SVG path; `hole` a rect or undefined.
    Q_INVOKABLE QString shadePath(double width, double height, const QVariant& hole) const;
    Q_INVOKABLE double keptCardHeight(double previous, double reported) const;
    // {header, content, footer} of one pass of the parts' reports.
    Q_INVOKABLE QVariantMap measure(double header, double content, double footer) const;
    Q_INVOKABLE double bodyHeight(double maximumHeight, const QVariantMap& measured) const;
};

} // namespace tarvio
