#pragma once
// The pawn promotion dialog: four tiles (queen, bishop, knight, rook) in the pawn's colour
// and the current piece set; a click frames the chosen tile in red. The choice holds what
// the dialog shows and is read after the modal loop, whatever its result.
#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QPushButton;
class TKQGoResourceMIX;

// What the dialog decides, without widgets.
class TKQPawnChangeChoice
{
public:
    static constexpr int kTypes[4] = {2, 3, 4, 5}; // queen, bishop, knight, rook
    // The picture item of a tile: queen 1, bishop 2, knight 3, rook 4 (+6 for black).
    static int pictureItem(int type, int colour);
    // True when the colour changed (all tiles are redrawn).
    bool set_StoneCol(int colour);
    // True when the choice changed (the frames are redrawn).
    bool choose(int type);
    bool isChosen(int type) const { return change_type == type; }

    int change_type = 2;
    int img_color = 1;
};

class TDialogPawnChange : public QDialog
{
    Q_OBJECT
public:
    explicit TDialogPawnChange(QWidget* parent = nullptr, const TKQGoResourceMIX* res = nullptr);

    // The promotion as the board managers ask it: the dialog centred, modal and on top;
    // the queen when the main window is hidden.
    static int ask(QWidget* owner, int colour);
    // What ask does in place of the modal dialog when set (the owner and the colour in, a
    // piece type out): tests choose here without a modal loop.
    static std::function<int(QWidget* owner, int colour)>& askHook();

    void set_StoneCol(int colour);
    int change_type() const { return m_choice.change_type; }
    // A click on the tile of a piece type (2..5).
    void click_Tile(int type);
    int tileRedraws() const { return m_redraws; }

    QWidget* Panel_Base = nullptr;
    QLabel* Image_Base = nullptr;
    QLabel *Image_Queen = nullptr, *Image_Bishop = nullptr, *Image_Knight = nullptr, *Image_Rook = nullptr;
    QLabel *Label_Queen = nullptr, *Label_BiShop = nullptr, *Label_Knight = nullptr, *Label_Rook = nullptr;
    QPushButton* Btn_Ok = nullptr;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QLabel* tile(int type) const;
    void draw_Tiles();
    void draw_Tile(int type);

    const TKQGoResourceMIX* m_res = nullptr;
    TKQPawnChangeChoice m_choice;
    QImage m_background;
    int m_redraws = 0;
};
