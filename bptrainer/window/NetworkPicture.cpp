#include "window/NetworkPicture.h"

#include "diagrams/DiagramKit.h"
#include "toolkit/Form.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/Picture.h"
#include "window/NetworkDiagram.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace bptrainer {

namespace {

using Kind = DiagramParameter::Kind;

constexpr double WireWidth = NetworkWireWidth;
// Disks smaller than this bear no sigmoid; a column of disks smaller than
// SmallestDisk is drawn as one bar.
constexpr double SigmoidRadius = 12;
constexpr double SmallestDisk = 3;

bool IsThreshold(const DiagramParameter& p)
{
    return p.kind == Kind::HiddenThreshold || p.kind == Kind::OutputThreshold;
}

// The values are written in the window's font, or smaller where the picture is
// crowded (down to SmallestValuePixels) if that lets every value read clearly.
constexpr int SmallestValuePixels = 9;

QFont ValueFont(bool threshold, int pixels)
{
    QFont font = tk::DefaultFormFont();
    font.setBold(threshold);
    font.setPixelSize(pixels);
    return font;
}

// Every parameter of a network of `hidden` hidden neurons.
std::vector<DiagramParameter> Parameters(int hidden)
{
    std::vector<DiagramParameter> parameters;
    for (int i = 0; i < hidden; ++i) {
        parameters.push_back({Kind::InputWeight, i, 0});
        parameters.push_back({Kind::InputWeight, i, 1});
        parameters.push_back({Kind::OutputWeight, i, 0});
        parameters.push_back({Kind::HiddenThreshold, i, 0});
    }
    parameters.push_back({Kind::OutputThreshold, 0, 0});
    return parameters;
}

}  // namespace

QString HiddenNeuronCount(int count)
{
    if (count == 1)
        return "un neuron ascuns";
    // Romanian puts "de" between a number and its noun from twenty on, unless the
    // number ends in 01 to 19.
    const bool de = count >= 20 && (count % 100 == 0 || count % 100 >= 20);
    return QString("%1 %2neuroni ascunsi").arg(count).arg(de ? "de " : "");
}

NetworkPicture::NetworkPicture(tk::Picture* picture) : QObject(picture), picture_(picture)
{
    layout_ = LayOutNetwork(2, 0, 0);
    picture_->SetDrawing(
        QSize(static_cast<int>(DiagramWidth), static_cast<int>(DiagramHeight)),
        [this](QPainter& painter) { Draw(painter); }, true);
    // A thousand hidden neurons make thousands of strokes: drawn once per network.
    picture_->SetKept(true);
    picture_->installEventFilter(this);
    picture_->setAccessibleDescription(Description());
}

void NetworkPicture::Show(const TrainerState& state, bool thresholdsUsed)
{
    hasValues_ = state.HiddenCount >= 1;
    thresholdsUsed_ = thresholdsUsed;
    w1_ = state.W1;
    b1_ = state.B1;
    w2_ = state.W2;
    b2_ = state.B2;
    const int hidden = hasValues_ ? state.HiddenCount : 2;

    // The value boxes fit the longest text the values have, in the largest type
    // that lets every value read clearly (no line of another value under it or as
    // close), or else in the type where fewest do not.
    if (!hasValues_ || hidden == 2 || hidden > DetailedLimit) {
        layout_ = LayOutNetwork(hidden, 0, 0);
    } else {
        std::optional<NetworkLayout> best;
        for (int pixels = tk::DefaultFormFont().pixelSize(); pixels >= SmallestValuePixels; --pixels) {
            double width = 0;
            for (const DiagramParameter& parameter : Parameters(hidden))
                width = std::max(
                    width,
                    QFontMetricsF(ValueFont(IsThreshold(parameter), pixels)).horizontalAdvance(ValueText(parameter)));
            const double height = QFontMetricsF(ValueFont(true, pixels)).height();
            NetworkLayout layout = CachedLayout(hidden, std::ceil(width) + 4, std::ceil(height));
            if (!best || layout.unclearTexts < best->unclearTexts) {
                best = std::move(layout);
                valuePixels_ = pixels;
            }
            if (best->unclearTexts == 0)
                break;
        }
        layout_ = std::move(*best);
    }
    picture_->setAccessibleDescription(Description());
    picture_->Redraw();
}

NetworkPicture::Shown NetworkPicture::Current() const
{
    return {layout_, hasValues_, thresholdsUsed_, valuePixels_, w1_, b1_, w2_, b2_};
}

void NetworkPicture::ShowAgain(const Shown& shown)
{
    layout_ = shown.layout;
    hasValues_ = shown.hasValues;
    thresholdsUsed_ = shown.thresholdsUsed;
    valuePixels_ = shown.valuePixels;
    w1_ = shown.w1;
    b1_ = shown.b1;
    w2_ = shown.w2;
    b2_ = shown.b2;
    picture_->setAccessibleDescription(Description());
    picture_->Redraw();
}

NetworkLayout NetworkPicture::CachedLayout(int hidden, double labelWidth, double labelHeight)
{
    // Laying out every value takes a while for ten hidden neurons: runs that only
    // change the values keep their layout while the texts keep their size.
    for (const auto& [key, layout] : layouts_)
        if (key == std::tuple(hidden, labelWidth, labelHeight))
            return layout;
    if (layouts_.size() >= LayoutsKept)
        layouts_.erase(layouts_.begin());
    layouts_.emplace_back(std::tuple(hidden, labelWidth, labelHeight), LayOutNetwork(hidden, labelWidth, labelHeight));
    return layouts_.back().second;
}

double NetworkPicture::Value(const DiagramParameter& p) const
{
    switch (p.kind) {
    case Kind::InputWeight:
        return w1_(p.hidden, p.input);
    case Kind::OutputWeight:
        return w2_(0, p.hidden);
    case Kind::HiddenThreshold:
        return thresholdsUsed_ ? b1_(p.hidden, 0) : 0.0;
    case Kind::OutputThreshold:
        break;
    }
    return thresholdsUsed_ ? b2_(0, 0) : 0.0;
}

QString NetworkPicture::ValueText(const DiagramParameter& p) const
{
    // Without thresholds the window writes a plain "0" for each.
    if (IsThreshold(p) && !thresholdsUsed_)
        return "0";
    return tk::FixedText(Value(p), 6, 4);
}

QString NetworkPicture::Meaning(const DiagramParameter& p)
{
    switch (p.kind) {
    case Kind::InputWeight:
        return QString("Ponderea de la intrarea %1 la neuronul ascuns %2").arg(p.input + 1).arg(p.hidden + 1);
    case Kind::OutputWeight:
        return QString("Ponderea de la neuronul ascuns %1 la iesire").arg(p.hidden + 1);
    case Kind::HiddenThreshold:
        return QString("Pragul neuronului ascuns %1").arg(p.hidden + 1);
    case Kind::OutputThreshold:
        break;
    }
    return "Pragul neuronului de iesire";
}

QString NetworkPicture::ToolTipAt(QPointF point) const
{
    if (!hasValues_)
        return {};
    const auto parameter = ParameterAt(layout_, {point.x(), point.y()}, 4);
    if (!parameter)
        return {};
    return Meaning(*parameter) + ": " + ValueText(*parameter);
}

QString NetworkPicture::Description() const
{
    if (!hasValues_)
        return "Doua intrari, doi neuroni ascunsi si neuronul de iesire; ponderile apar dupa initializare.";
    QString text = QString("Reteaua are %1.").arg(HiddenNeuronCount(layout_.hidden));
    if (layout_.style == NetworkLayout::Style::Dense) {
        // Too many values to hear one by one: their ranges instead.
        double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
        for (const DiagramValue& value : layout_.values) {
            if (IsThreshold(value.parameter))
                continue;
            const int layer = value.parameter.kind == Kind::OutputWeight;
            low[layer] = std::min(low[layer], Value(value.parameter));
            high[layer] = std::max(high[layer], Value(value.parameter));
        }
        return text + QString(" Ponderile de la intrari sunt intre %1 si %2, cele spre iesire intre %3 si %4.")
                          .arg(tk::FixedText(low[0], 6, 4), tk::FixedText(high[0], 6, 4), tk::FixedText(low[1], 6, 4),
                               tk::FixedText(high[1], 6, 4));
    }
    for (const DiagramValue& value : layout_.values)
        text += QString(" %1: %2.").arg(Meaning(value.parameter), ValueText(value.parameter));
    return text;
}

void NetworkPicture::Draw(QPainter& painter) const
{
    if (layout_.style == NetworkLayout::Style::WindowLabels) {
        DrawNetworkDiagram(painter);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The short lines feeding the inputs and the arrow leaving the output.
    for (const DiagramNode& input : layout_.inputs)
        DrawInputStub(painter, input);
    DrawOutputArrow(painter, layout_.output);

    DrawConnections(painter);
    DrawNeurons(painter);
    if (hasValues_)
        DrawValues(painter);
    if (layout_.countAnchor)
        DrawHiddenCount(painter);
    painter.restore();
}

// Connections, centre to centre under the disks. Many of them: coloured by sign,
// wider for larger weights, partly transparent where they crowd.
void NetworkPicture::DrawConnections(QPainter& painter) const
{
    const bool dense = layout_.style == NetworkLayout::Style::Dense;
    double largest = 0;
    if (dense && hasValues_)
        for (const DiagramValue& value : layout_.values)
            if (!IsThreshold(value.parameter))
                largest = std::max(largest, std::fabs(Value(value.parameter)));
    const int alpha = dense ? std::clamp(static_cast<int>(6000.0 / layout_.hidden), 40, 255) : 255;
    painter.setBrush(Qt::NoBrush);
    for (const DiagramValue& value : layout_.values) {
        if (IsThreshold(value.parameter))
            continue;
        if (!(dense && hasValues_)) {
            diagrams::DrawWire(painter, At(value.from), At(value.to), WireWidth);
            continue;
        }
        const double weight = Value(value.parameter);
        QColor color = weight < 0 ? diagrams::NegativeWireColor : diagrams::WireColor;
        color.setAlpha(alpha);
        painter.setPen(
            QPen(color, largest > 0 ? 0.4 + 2.6 * std::fabs(weight) / largest : 0.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(At(value.from), At(value.to));
    }
}

// Neurons. A column too crowded for disks is drawn as one bar.
void NetworkPicture::DrawNeurons(QPainter& painter) const
{
    for (const DiagramNode& input : layout_.inputs)
        diagrams::DrawDisk(painter, At(input.centre), input.radius);
    const double hiddenRadius = layout_.hiddenNodes.front().radius;
    if (hiddenRadius >= SmallestDisk) {
        for (const DiagramNode& node : layout_.hiddenNodes) {
            if (node.radius >= SigmoidRadius)
                diagrams::DrawSigmoidNeuron(painter, At(node.centre), node.radius);
            else
                diagrams::DrawDisk(painter, At(node.centre), node.radius,
                                   std::min(diagrams::DiskRimWidth, node.radius / 3));
        }
    } else {
        const QPointF top = At(layout_.hiddenNodes.front().centre);
        const QPointF bottom = At(layout_.hiddenNodes.back().centre);
        painter.setPen(QPen(diagrams::WireColor, 1.5));
        painter.setBrush(diagrams::FillColor);
        painter.drawRoundedRect(QRectF(top.x() - 5, top.y() - 5, 10, bottom.y() - top.y() + 10), 5, 5);
    }
    diagrams::DrawSigmoidNeuron(painter, At(layout_.output.centre), layout_.output.radius);
}

// The values that have a place, on the window's colour so that lines under them
// do not hide them.
void NetworkPicture::DrawValues(QPainter& painter) const
{
    const QColor background = tk::ButtonFaceColor();
    for (const DiagramValue& value : layout_.values) {
        if (!value.label)
            continue;
        // A text along its connection is turned with it, about its centre.
        const DiagramBox& label = *value.label;
        const QRectF box(-label.width / 2, -label.height / 2, label.width, label.height);
        const bool threshold = IsThreshold(value.parameter);
        painter.save();
        painter.translate(At(label.Centre()));
        painter.rotate(label.angle * 180 / M_PI);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(box, 2, 2);
        painter.setFont(ValueFont(threshold, valuePixels_));
        painter.setPen(threshold ? diagrams::ThresholdTextColor : diagrams::InkColor);
        painter.drawText(box, Qt::AlignCenter, ValueText(value.parameter));
        painter.restore();
    }
}

// The count of a column too crowded for its values, centred on its anchor.
void NetworkPicture::DrawHiddenCount(QPainter& painter) const
{
    painter.setFont(ValueFont(false, tk::DefaultFormFont().pixelSize()));
    painter.setPen(diagrams::InkColor);
    const QString count = HiddenNeuronCount(layout_.hidden);
    const QFontMetricsF metrics(painter.font());
    const QPointF anchor = At(*layout_.countAnchor);
    painter.drawText(QPointF(anchor.x() - metrics.horizontalAdvance(count) / 2,
                             anchor.y() + (metrics.ascent() - metrics.descent()) / 2),
                     count);
}

bool NetworkPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture_ && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // From the widget's pixels to the design's coordinates.
        const QPointF point(help->pos().x() * DiagramWidth / std::max(1, picture_->width()),
                            help->pos().y() * DiagramHeight / std::max(1, picture_->height()));
        const QString text = ToolTipAt(point);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, picture_);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace bptrainer
