#include "books/nactitabulku.h"
#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include "books/seznamknihy.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/zpravy.h"

namespace {
std::atomic<bool> nacitani{false};
}

bool NacitaniBezi() { return nacitani.load(); }
void NastavNacitani(bool bezi) { nacitani.store(bezi); }

TNactiTabulku::TNactiTabulku(TSeznamKnihy* dataSet, QPointer<QObject>* pf3handle)
    : DataSet1(dataSet), Pf3handle(pf3handle)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TNactiTabulku::run()
{
    NastavNacitani(true);
    try {
        if (DataSet1 && !DataSet1->AllFetched()) DataSet1->FetchAll();
    } catch (...) {
        // A failed fetch leaves the rows read so far; the list stays usable.
    }
    NastavNacitani(false);
    // Status text and the end message belong to the user-interface thread. The
    // dialog is looked up there, at the moment the message is delivered.
    QPointer<QObject>* h = Pf3handle;
    // The list dataset is the context: when the book went away meanwhile, the
    // call is dropped with it.
    QObject* kontext = DataSet1 ? static_cast<QObject*>(DataSet1) : qApp;
    QMetaObject::invokeMethod(kontext, [h] {
        UkazPrubeh(QStringLiteral("Načteno vše"));
        if (h && *h) {
            ZpravaOkna z(ZpravaNacteno);
            QCoreApplication::sendEvent(h->data(), &z);
        }
    }, Qt::QueuedConnection);
    // Last: from here on the book may close the list and go.
    if (DataSet1) DataSet1->nacita = false;
}
