// The report's functions in the designer: the chooser of functions with
// "Přidat uživatelskou funkci", "Upravit uživatelskou funkci" and "Zrušit
// uživatelskou funkci", the functions kept in the report's own list.
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>
#include "platform/ui.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tformseste.h"
#include "reports/navrh/tfunkcedlg.h"
#include "reports/tlistfunkci.h"
#include "reports/tradekfunkce.h"
#include "reports/tsestavatyp.h"

namespace navrh_funkceokna {

constexpr int ZmenaOpravyFunkce = 9;
constexpr int ZmenaPridaniFunkce = 10;
constexpr int ZmenaZruseniFunkce = 11;

} // namespace navrh_funkceokna

using namespace navrh_funkceokna;

// The buttons go to palette page 2 at positions 1, 2 and 3, counted by kam, and the combo is
// appended last. Each action gets its object name first, because the connects below fetch it
// through Akce by that same name.
void TFormSestE::vytvorFunkce(QWidget* pruh, QHBoxLayout* lay)
{
    (void)lay;
    QHBoxLayout* stranka = strankaPalety(2);
    FCbVyberFunkce = new QComboBox(pruh);
    FCbVyberFunkce->setObjectName(QStringLiteral("CbVyberFunkce"));
    // after the selection tool and before the function tool
    int kam = 1;
    for (const auto& [jmeno, text] : {std::pair{"ActionFnInsert", "Přidat uživatelskou funkci"},
                                      std::pair{"ActionFnDelete", "Zrušit uživatelskou funkci"},
                                      std::pair{"ActionFnEdit", "Upravit uživatelskou funkci"}}) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setObjectName(QString::fromLatin1(jmeno));
        a->setToolTip(QString::fromUtf8(text));
        auto* b = new QToolButton(pruh);
        b->setDefaultAction(a);
        stranka->insertWidget(kam++, b);
    }
    stranka->addWidget(FCbVyberFunkce);
    connect(Akce(QStringLiteral("ActionFnInsert")), &QAction::triggered, this, [this] { PridejFunkci(); });
    connect(Akce(QStringLiteral("ActionFnEdit")), &QAction::triggered, this, [this] { UpravFunkci(); });
    connect(Akce(QStringLiteral("ActionFnDelete")), &QAction::triggered, this, [this] { ZrusFunkci(); });
    connect(FCbVyberFunkce, &QComboBox::currentIndexChanged, this, [this] { obnovAkceFunkci(); });
}

// Called after any change of the function list. The blocker keeps clear, addItem and
// setCurrentIndex from running obnovAkceFunkci over a half-filled combo; it ends with the inner
// block, and the actions are then refreshed once.
void TFormSestE::NaplnSeznamFunkci(int vybrat)
{
    {
        const QSignalBlocker b(FCbVyberFunkce);
        FCbVyberFunkce->clear();
        for (int i = 0; i < FSestava.Funkce.Count(); ++i) FCbVyberFunkce->addItem(FSestava.Funkce.NazevPopis(i));
        // An index past the end falls back to the last item: with the last of three functions
        // deleted, vybrat is 2, count() is 2, so 1 is chosen. An empty list gives -1, no
        // selection.
        FCbVyberFunkce->setCurrentIndex(std::min(vybrat, FCbVyberFunkce->count() - 1));
    }
    obnovAkceFunkci();
}

void TFormSestE::obnovAkceFunkci()
{
    const bool vybrana = FSestava.Funkce.Count() > 0 && FCbVyberFunkce->currentIndex() >= 0;
    Akce(QStringLiteral("ActionFnEdit"))->setEnabled(vybrana);
    Akce(QStringLiteral("ActionFnDelete"))->setEnabled(vybrana);
    // The function tool needs only a function in the list, whereas editing and deleting also need
    // one selected in the combo.
    if (QAction* a = Akce(QStringLiteral("ActionFn"))) a->setEnabled(FSestava.Funkce.Count() > 0);
}

void TFormSestE::PridejFunkci()
{
    StiskniSipku();
    // The new function belongs to this method until the dialog returns 1. Any other result
    // destroys it on return, with the list and the history untouched.
    auto f = std::make_unique<TRadekFunkce>(FSestava.Funkce.Count() + 1);
    if (EditujFunkci(this, &FSestava, &FSestava.Funkce, Konfigurace().SledPodle, FSkupiny.Count(), *f) != 1) return;
    FSestava.Funkce.PridejFunkci(std::move(f));
    NaplnSeznamFunkci(FSestava.Funkce.Count() - 1);
    ZaznamenejZmenu(ZmenaPridaniFunkce);
}

void TFormSestE::UpravFunkci()
{
    const int i = FCbVyberFunkce->currentIndex();
    // With nothing selected the index is -1, and a null result ends the method before the dialog
    // opens.
    TRadekFunkce* f = FSestava.Funkce.Funkce(i);
    if (!f) return;
    // The function is edited in place. As the dialog also gets the whole list, f must not be used
    // after this call; only the index i is, and NaplnSeznamFunkci clamps it.
    EditujFunkci(this, &FSestava, &FSestava.Funkce, Konfigurace().SledPodle, FSkupiny.Count(), *f);
    // recorded whatever the dialog ended with, as the dialog may have changed the list
    ZaznamenejZmenu(ZmenaOpravyFunkce);
    NaplnSeznamFunkci(i);
    StiskniSipku();
}

void TFormSestE::ZrusFunkci()
{
    const int i = FCbVyberFunkce->currentIndex();
    if (!FSestava.Funkce.Funkce(i)) return;
    if (!ui::QuestionDefaultNo(QStringLiteral("Smazat vybranou funkci?"), QStringLiteral("Potvrzení"))) return;
    StiskniSipku();
    // The same index is passed on to the refill, so the function that followed the deleted one
    // becomes selected, or the new last one.
    FSestava.Funkce.ZrusFunkci(i);
    NaplnSeznamFunkci(i);
    ZaznamenejZmenu(ZmenaZruseniFunkce);
}
