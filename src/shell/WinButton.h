#pragma once

#include <QPushButton>

// A painted caption button of the frameless window. The type picks the glyph:
// 0 menu, 1 minimize, 2 maximize, 3 restore, 4 close.
class WinButton : public QPushButton
{
    Q_OBJECT

public:
    enum Type { Menu = 0, Minimize = 1, Maximize = 2, Restore = 3, Close = 4 };

    WinButton(int type, QWidget *parent);

    int type() const { return m_type; }
    void setType(int type);
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_type;
    bool m_hovered = false;
};
