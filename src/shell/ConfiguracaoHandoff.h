#pragma once
// Settings of the login handoff, shared by the module and the suite's main program. The key and the
// request constant are installation data of the two programs, so they are settings (environment,
// then the suite's INI file) whose defaults are the values both programs hold.
//
//   environment                 quva.ini [MODULO_PRINCIPAL]   default
//   ZUVGO_HANDOFF_CLASSE        Classe                        TFrmPrincipalQUVA8
//   ZUVGO_HANDOFF_CHAVE         Chave                         the four-symbol handoff key
//   ZUVGO_HANDOFF_CONSTANTE     Constante                     the 18-character request constant
//   ZUVGO_HANDOFF_TEMPO         TempoResposta (ms)            10000
//   ZUVGO_CANAL_DIR             -                             see TCanalLocal::PastaPadrao
#include <QString>

struct TConfiguracaoHandoff {
    static constexpr const char *kClassePadrao = "TFrmPrincipalQUVA8";
    static constexpr const char *kChavePadrao = "!@*=";
    static constexpr const char *kConstantePadrao = "QUVA8MODULOZUVGO19";
    static constexpr int kTempoRespostaPadrao = 10000;
    // The suite's number of this module.
    static constexpr const char *kNumeroModulo = "19";

    QString Classe = QString::fromLatin1(kClassePadrao);
    QString Chave = QString::fromLatin1(kChavePadrao);
    QString Constante = QString::fromLatin1(kConstantePadrao);
    int TempoRespostaMs = kTempoRespostaPadrao;
    QString PastaCanal; // empty: TCanalLocal::PastaPadrao()

    // Reads the settings; `arquivoIni` empty means the suite's INI file (ZUVGO_QUVA_INI, else
    // "quva.ini" in the program's folder). A missing file gives the defaults.
    static TConfiguracaoHandoff Carregar(const QString &arquivoIni = QString());
    static QString ArquivoIniPadrao();
    QString Pasta() const;
};
