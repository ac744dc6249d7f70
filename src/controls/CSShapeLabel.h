#pragma once
// TSShapeLabel: a caption on a shape that fills the control.
// TSShapeGroup: an etched rounded frame with a caption set into its top edge.

#include <QBrush>
#include <QPen>
#include <QWidget>

class QLabel;

// The platform's shape control: a rectangle, rounded rectangle or ellipse drawn with
// a pen and a brush over its whole area.
class TKQShape : public QWidget
{
    Q_OBJECT
public:
    enum TShapeType { stRectangle, stRoundRect, stEllipse };
    explicit TKQShape(QWidget* parent = nullptr);

    TShapeType Shape() const { return m_shape; }
    void set_Shape(TShapeType s);
    QPen Pen() const { return m_pen; }
    void set_Pen(const QPen& p);
    QBrush Brush() const { return m_brush; }
    void set_Brush(const QBrush& b);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TShapeType m_shape = stRectangle;
    QPen m_pen{Qt::black, 1};
    QBrush m_brush{Qt::white};
};

class TSShapeLabel : public QWidget
{
    Q_OBJECT
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    explicit TSShapeLabel(QWidget* parent = nullptr);

    QString Caption() const;
    void set_Caption(const QString& s);
    QFont Font() const;
    void set_Font(const QFont& f);
    TKQShape::TShapeType OutShape() const;
    void set_OutShape(TKQShape::TShapeType s);
    QBrush OutBrush() const;
    void set_OutBrush(const QBrush& b);
    QPen OutPen() const;
    void set_OutPen(const QPen& p);
    TAlignment S_Alignment() const { return s_LabAlignment; }
    void set_S_Alignment(TAlignment a);
    int S_Spacing() const { return s_LabSpacing; }
    void set_S_Spacing(int v);

    TKQShape* Out_Shape = nullptr;
    QLabel* Show_Label = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override { placeLabel(); }

private:
    void placeLabel();
    TAlignment s_LabAlignment = taCenter;
    int s_LabSpacing = 4;
};

class TSShapeGroup : public QWidget
{
    Q_OBJECT
public:
    explicit TSShapeGroup(QWidget* parent = nullptr);

    QString Caption() const;
    void set_Caption(const QString& s);
    QFont Font() const;
    void set_Font(const QFont& f);
    QColor Label_Color() const;
    void set_Label_Color(const QColor& c);
    TKQShape::TShapeType OutShape() const;
    void set_OutShape(TKQShape::TShapeType s);
    TKQShape::TShapeType InShape() const { return OutShape(); }
    void set_InShape(TKQShape::TShapeType s) { set_OutShape(s); }
    void set_OutBrush(const QBrush& b);
    void set_OutPen(const QPen& p);
    void set_InBrush(const QBrush& b);
    void set_InPen(const QPen& p);
    // Places the two frames: the outer one's top runs through the caption's middle.
    void to_SetResize();

    TKQShape* In_Shape = nullptr;
    TKQShape* Out_Shape = nullptr;
    QLabel* Show_Label = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override { to_SetResize(); }
};
