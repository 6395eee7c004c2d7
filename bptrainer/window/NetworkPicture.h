#pragma once
// The trainer's network picture for any number of hidden neurons. It shows the
// network as the window last showed its values (after an initialisation or a
// run): for two hidden neurons the picture the window's nine labels lie on; up
// to ten, every connection and neuron with its value written beside it (in
// smaller type where that keeps the values clear of other lines); beyond ten,
// the connections coloured by sign and drawn thicker for larger weights, and
// the count written. Every value shows when the mouse rests on its connection
// or neuron, and the picture's description lists them all for a screen reader
// (up to ten hidden neurons; a summary beyond).

#include "core/NetworkLayout.h"
#include "core/TrainingSet.h"

#include <QObject>
#include <QString>
#include <tuple>
#include <utility>
#include <vector>

class QPainter;

namespace tk {
class Picture;
}

namespace bptrainer {

class NetworkPicture : public QObject {
    Q_OBJECT
public:
    // Draws on `picture` (the window's Image1) from now on.
    explicit NetworkPicture(tk::Picture* picture);

    // The network of `state` with its current values; thresholds count as 0
    // without thresholds, as the window's labels write them.
    void Show(const TrainerState& state, bool thresholdsUsed);

    // What the picture shows, kept to be shown again: a run that fails leaves
    // the picture as it was before the run.
    struct Shown {
        NetworkLayout layout;
        bool hasValues;
        bool thresholdsUsed;
        int valuePixels;
        Matrix w1, b1, w2, b2;
    };
    Shown Current() const;
    void ShowAgain(const Shown& shown);

    const NetworkLayout& Layout() const { return layout_; }
    bool HasValues() const { return hasValues_; }
    bool ThresholdsUsed() const { return thresholdsUsed_; }
    // A parameter's value as shown: a threshold counts as 0 without thresholds.
    double Value(const DiagramParameter& parameter) const;
    // The value's text as the window writes weights: four decimals.
    QString ValueText(const DiagramParameter& parameter) const;
    // What a parameter is, in the words of the window's label descriptions.
    static QString Meaning(const DiagramParameter& parameter);
    // The text a tooltip shows at `point` (picture coordinates), or none.
    QString ToolTipAt(QPointF point) const;
    QString Description() const;

    void Draw(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NetworkLayout CachedLayout(int hidden, double labelWidth, double labelHeight);

    // The steps of drawing a network of any size but two, in this order.
    void DrawConnections(QPainter& painter) const;
    void DrawNeurons(QPainter& painter) const;
    void DrawValues(QPainter& painter) const;
    void DrawHiddenCount(QPainter& painter) const;

    tk::Picture* picture_;
    NetworkLayout layout_;
    bool hasValues_ = false;
    bool thresholdsUsed_ = true;
    int valuePixels_ = 11;  // the size of the values' type
    Matrix w1_, b1_, w2_, b2_;
    // The layouts last made, by hidden count and text box size.
    static constexpr std::size_t LayoutsKept = 8;
    std::vector<std::pair<std::tuple<int, double, double>, NetworkLayout>> layouts_;
};

// "un neuron ascuns", "5 neuroni ascunsi", "1000 de neuroni ascunsi".
QString HiddenNeuronCount(int count);

}  // namespace bptrainer
