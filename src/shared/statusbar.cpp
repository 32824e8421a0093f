#include "shared/statusbar.h"
#include <QMap>

namespace {
StatusPanels* g_sink = nullptr;
QMap<int, QString> g_texts;
}

void setStatusPanels(StatusPanels* sink) { g_sink = sink; }
StatusPanels* statusPanels() { return g_sink; }

void UkazPanel(int panel, const QString& text)
{
    g_texts[panel] = text;
    if (g_sink) g_sink->setPanelText(panel, text);
}

QString TextPanelu(int panel) { return g_sink ? g_sink->panelText(panel) : g_texts.value(panel); }

void UkazVerzi(const QString& text) { UkazPanel(4, text); }
void UkazInfoStav(const QString& text) { UkazPanel(2, text); }
void UkazUzivatele(const QString& text) { UkazPanel(3, text); }
void UkazPrubeh(const QString& text) { UkazPanel(6, text); }
