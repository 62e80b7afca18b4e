#pragma once

#include "uninstall/InstalledApp.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One program of the uninstall list: a painted check box and selection, the
// icon, name, publisher, size, install date and its Remove button.
class UninstallRowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UninstallRowWidget(const InstalledApp &app, QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    const InstalledApp &app() const { return m_app; }

    // The rules that give rows their look, for the widget that holds the rows.
    static QString listStyleSheet();

    // Loads the program's icon in a pool task; the placeholder stays meanwhile.
    void loadIconAsync();

signals:
    void selectionChanged(bool sel);
    void uninstallRequested(InstalledApp app);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateElidedName();
    void paintCheckBox(class QPainter &painter) const;

    InstalledApp m_app;
    bool m_selected = false;
    bool m_hovered = false;
    QWidget *m_checkArea = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
};
