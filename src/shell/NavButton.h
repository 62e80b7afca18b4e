#pragma once

#include <QPushButton>

// One entry of the sidebar: an SVG line icon and a caption in two child labels.
// The active state is mirrored in the dynamic property "active" that the theme's
// style sheet matches.
class NavButton : public QPushButton
{
    Q_OBJECT

public:
    NavButton(const QString &iconPath, const QString &text, QWidget *parent);

    void setActive(bool active);
    bool isActive() const { return m_active; }

protected:
    bool event(QEvent *event) override;

private:
    void keepFixedHeight();

    bool m_active = false;
};
