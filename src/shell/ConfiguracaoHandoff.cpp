/*
 * Collects the handoff settings, taking each value from the environment first, then from the INI
 * section, then from the struct's default.
 */
#include "shell/ConfiguracaoHandoff.h"

#include "foundation/core/ConfDb.h"
#include "platform/IniFile.h"
#include "shell/CanalLocal.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString Valor(const char *variavel, const TIniFile &ini, const char *chave, const QString &padrao) {
    const QString env = qEnvironmentVariable(variavel);
    // A variable set to an empty text counts as not set, so it cannot blank a value from the INI
    // file.
    if (!env.isEmpty())
        return env;
    return ini.ReadString(QStringLiteral("MODULO_PRINCIPAL"), QString::fromLatin1(chave), padrao);
}
} // namespace

QString TConfiguracaoHandoff::ArquivoIniPadrao() {
    // The same suite file the connections are read from, found the same way.
    return TConfDb::GetCaminhoQUVAIni();
}

TConfiguracaoHandoff TConfiguracaoHandoff::Carregar(const QString &arquivoIni) {
    const TIniFile ini(arquivoIni.isEmpty() ? ArquivoIniPadrao() : arquivoIni);
    TConfiguracaoHandoff c;
    c.Classe = Valor("ZUVGO_HANDOFF_CLASSE", ini, "Classe", c.Classe);
    c.Chave = Valor("ZUVGO_HANDOFF_CHAVE", ini, "Chave", c.Chave);
    c.Constante = Valor("ZUVGO_HANDOFF_CONSTANTE", ini, "Constante", c.Constante);
    bool ok = false;
    const int tempo = Valor("ZUVGO_HANDOFF_TEMPO", ini, "TempoResposta", QString()).toInt(&ok);
    // Text that is not a number, zero and negatives leave the default: "abc" or "-5" keeps 10000,
    // "3000" gives 3000.
    if (ok && tempo > 0)
        c.TempoRespostaMs = tempo;
    return c;
}

QString TConfiguracaoHandoff::Pasta() const {
    return PastaCanal.isEmpty() ? TCanalLocal::PastaPadrao() : PastaCanal;
}
