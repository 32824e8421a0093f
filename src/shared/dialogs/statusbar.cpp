/*
 * Holds the panel texts and the progress state for the whole program and passes changes to the
 * sink given to setStatusPanels. Without a sink the state is still kept, so callers need no check.
 * A progress run starts with UkazProgres(true), moves by KrokProgres and ends with
 * UkazProgres(false).
 */
#include "shared/dialogs/statusbar.h"
#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QTimer>

namespace {
// Not owned: it must be reset to null before the sink is destroyed.
StatusPanels* g_sink = nullptr;
QMap<int, QString> g_texts;
StavProgresu g_progres;
QPointer<QTimer> g_timerWS;

void pustZpravy()
{
    // Waiting events run inside this call, so slots may be entered while the caller is still in
    // UkazProgres or KrokProgres.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void oznamProgres()
{
    if (g_sink) g_sink->progressChanged(g_progres.viditelny, g_progres.maximum, g_progres.pozice, g_progres.pohyblivy);
}
}

void setStatusPanels(StatusPanels* sink)
{
    g_sink = sink;
    if (g_sink) oznamProgres();
}
StatusPanels* statusPanels() { return g_sink; }

void UkazPanel(int panel, const QString& text)
{
    // Stored even when a sink is set, so TextPanelu can still answer once the sink is removed.
    g_texts[panel] = text;
    if (g_sink) g_sink->setPanelText(panel, text);
}

QString TextPanelu(int panel) { return g_sink ? g_sink->panelText(panel) : g_texts.value(panel); }

void UkazVerzi(const QString& text) { UkazPanel(4, text); }
void UkazInfoStav(const QString& text) { UkazPanel(2, text); }
void UkazUzivatele(const QString& text) { UkazPanel(3, text); }
void UkazPrubeh(const QString& text) { UkazPanel(6, text); }

void UkazPozici(int radek, int pocet, int nacteno)
{
    UkazPanel(0, QStringLiteral("%1/%2 (%3)").arg(radek).arg(pocet).arg(nacteno));
}

void UkazPoziciDetailu(int radek, int pocet)
{
    // A row of 0 or less is shown as one past the count with a star: with 5 rows the panel reads
    // "*6/5".
    if (radek <= 0) UkazPanel(1, QStringLiteral("*%1/%2").arg(pocet + 1).arg(pocet));
    else UkazPanel(1, QStringLiteral("%1/%2").arg(radek).arg(pocet));
}

QTimer* TimerWS()
{
    // The application owns the timer, so none is made before it exists and the result may be null.
    if (!g_timerWS && QCoreApplication::instance()) {
        g_timerWS = new QTimer(QCoreApplication::instance());
        QObject::connect(g_timerWS, &QTimer::timeout, [] {
            KrokProgres();
            UkazInfoStav(QString::number(g_progres.pozice));
        });
    }
    return g_timerWS;
}

void UkazProgres(bool ukazat, int maximum, int krok)
{
    if (ukazat) {
        g_progres.krok = krok;
        g_progres.maximum = maximum;
        g_progres.pozice = 0;
        // Without a known maximum the bar just moves, over a range of 100 in steps of 1.
        g_progres.pohyblivy = maximum <= 0;
        if (g_progres.pohyblivy) {
            g_progres.maximum = 100;
            g_progres.pozice = 1;
            g_progres.krok = 1;
            if (QTimer* t = TimerWS()) t->setInterval(100);
        }
    } else if (QTimer* t = TimerWS()) {
        t->stop();
    }
    g_progres.viditelny = ukazat;
    oznamProgres();
    pustZpravy();
}

void KrokProgres()
{
    g_progres.pozice += g_progres.krok;
    // Reaching the maximum starts again from 0: with maximum 10 and step 3 the positions are 3, 6,
    // 9, 0.
    if (g_progres.pozice >= g_progres.maximum) g_progres.pozice = 0;
    oznamProgres();
    pustZpravy();
}

StavProgresu Progres() { return g_progres; }
