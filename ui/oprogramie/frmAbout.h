#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kwizor {
class PrzyciskZawijany;

// The About box: the program's title, version and description, a notice on
// how it may be shared, and a button that opens the author's web page in the
// system's browser. It is made anew for every showing and destroyed after.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* rodzic = nullptr);

    // The author's web page, handed to the system's browser as it is.
    static constexpr const char* AdresStronyAutora = "https://kwizor.example.org/autor";

public slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void Form_Load();

    QPushButton* cmdOK = nullptr;
    QLabel* picIcon = nullptr;
    PrzyciskZawijany* cmdSysInfo = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* Line1 = nullptr;
};

}  // namespace kwizor
