#pragma once

#include <QList>
#include <QWidget>

class NavButton;

// The dark panel on the left of the main window: brand area, section caption and
// one navigation button per page. Clicking a button marks it and asks for its page.
class Sidebar : public QWidget
{
    Q_OBJECT

public:
    static const QString defaultLogoPath;

    explicit Sidebar(QWidget *parent = nullptr);
    // With another logo file (tests use a missing one).
    Sidebar(const QString &logoPath, QWidget *parent);

    void setActiveIndex(int index);
    int activeIndex() const { return m_activeIndex; }
    const QList<NavButton *> &buttons() const { return m_buttons; }

signals:
    void pageRequested(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildBrandArea(const QString &logoPath);
    QWidget *buildNavigationArea();

    QList<NavButton *> m_buttons;
    int m_activeIndex = -1;
};
