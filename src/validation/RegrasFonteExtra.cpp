// Extra-budget source ("SP" from 2021): fixed values of its parts and the two directions of the check.
#include "validation/RegrasCadastro.h"

#include "foundation/utils/Rotinas.h"

#include <map>

namespace {

// Keys are in upper case because Retorna_Fonte_Extra upper-cases the name before looking it up.
// The last entry is the VINGRUPO and VINCODIGO values joined, "190" + "000", so a change to either
// must be made there too.
const std::map<QString, QString> &ValoresExtra() {
    static const std::map<QString, QString> m{
        {"FONGRUPO", "19"}, {"VINGRUPO", "190"}, {"VINCODIGO", "000"}, {"VINGRUPOVINCODIGO", "190000"}};
    return m;
}

// The two sentences of one kind of check; the bool given to Frase picks Grupo when true and
// Aplicacao when false.
struct TFrases {
    const char *Grupo;
    const char *Aplicacao;
};

// Kind of check -> sentences (a kind outside the table leaves the message empty).
const std::map<QString, TFrases> &FrasesExtra() {
    static const std::map<QString, TFrases> m{
        {"FICHA",
         {"Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte de Recurso Extra!",
          "Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!"}},
        {"RECEITA",
         {"Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
          "Grupo da "
          "Fonte de Recurso Extra!",
          "Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
          "Código de "
          "Aplicação Extra!"}},
        {"PAGAMENTO",
         {"Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
          "Grupo da "
          "Fonte de Recurso Extra!",
          "Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
          "Código de "
          "Aplicação Extra!"}},
    };
    return m;
}

// Holds the same three kinds as FrasesExtra. A new kind needs an entry in both maps, or the check
// that lacks it refuses with an empty message.
const std::map<QString, TFrases> &FrasesOrcam() {
    static const std::map<QString, TFrases> m{
        {"FICHA",
         {"Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! ",
          "Não é permitido cadastrar ficha orçamentária com Grupo do Código de Aplicação Extra! "}},
        {"RECEITA",
         {"Não é permitido lançar receita orçamentária em conta bancária com Grupo da Fonte de Recurso "
          "Extra! ",
          "Não é permitido lançar receita orçamentária em conta bancária com Grupo do Código de Aplicação "
          "Extra! "}},
        {"PAGAMENTO",
         {"Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Grupo "
          "da Fonte "
          "de Recurso Extra! ",
          "Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com Grupo "
          "do "
          "Código de Aplicação Extra! "}},
    };
    return m;
}

// The sentence of the kind, or empty for a kind outside the table.
QString Frase(const std::map<QString, TFrases> &frases, const QString &tipo, bool grupo) {
    // Kinds are matched in any letter case, "ficha" as well as "FICHA".
    auto it = frases.find(tipo.toUpper());
    if (it == frases.end())
        return {};
    return QString::fromUtf8(grupo ? it->second.Grupo : it->second.Aplicacao);
}

} // namespace

// Both directions hang on this gate: when it is false, Retorna_Fonte_Extra yields empty text and
// Obriga_fonte_extra_tce yields false, so no extra rule refuses anything.
bool TRegrasCadastro::Existe_Fonte_Extra() const {
    return Uf("SP") && Exercicio() >= 2021;
}

bool TRegrasCadastro::Obriga_fonte_extra_tce() const {
    if (!Existe_Fonte_Extra())
        return false;
    // The parameter comes from a callable that may be unset; the value is then empty and the
    // control counts as off. Blanks around it are dropped but case counts: " S " switches it on,
    // "s" does not.
    const QString valor = ParametroControleExtra ? ParametroControleExtra() : QString();
    return valor.trimmed() == QLatin1String("S");
}

QString TRegrasCadastro::Retorna_Fonte_Extra(const QString &AtpFonte) const {
    if (!Existe_Fonte_Extra())
        return {};
    auto it = ValoresExtra().find(AtpFonte.toUpper());
    return it == ValoresExtra().end() ? QString() : it->second;
}

// Passes everything while the control is off. When it is on, the texts are compared as they stand,
// so "19 " is not "19", and a part name outside the map expects empty text.
bool TRegrasCadastro::Fonte_Extra_Valida(const QString &AtpFonte, const QString &AFonte) const {
    if (!Obriga_fonte_extra_tce())
        return true;
    return AFonte == Retorna_Fonte_Extra(AtpFonte);
}

// The source group is judged first and the application code only if the group is right, so a
// record wrong in both gets the group's message alone. The answer is the return value: for a kind
// outside the tables it is false with MsgErro empty.
bool TRegrasCadastro::Valida_Fonte_Extra(const QString &, const QString &FONGRUPO, const QString &,
                                         const QString &, const QString &VINGRUPO, const QString &VINCODIGO,
                                         const QString &TipoValidacao, QString &MsgErro) const {
    MsgErro.clear();
    if (!Obriga_fonte_extra_tce() || !Uf("SP"))
        return true;
    if (Fonte_Extra_Valida(QStringLiteral("FONGRUPO"), FONGRUPO)) {
        // Group and code are judged as one text: 190 and 000 give 190000 and pass, 190 and 001
        // give 190001 and fail.
        if (Fonte_Extra_Valida(QStringLiteral("VINGRUPOVINCODIGO"), VINGRUPO + VINCODIGO))
            return true;
        const QString frase = Frase(FrasesExtra(), TipoValidacao, false);
        if (!frase.isEmpty())
            MsgErro = frase + QuebraLinha() + QStringLiteral("C.A.Grupo Extra: ") +
                      Retorna_Fonte_Extra(QStringLiteral("VINGRUPO")) +
                      QStringLiteral(" e C.A.Código Extra: ") +
                      Retorna_Fonte_Extra(QStringLiteral("VINCODIGO"));
        return false;
    }
    const QString frase = Frase(FrasesExtra(), TipoValidacao, true);
    if (!frase.isEmpty())
        MsgErro = frase + QuebraLinha() + QStringLiteral("F.R.Grupo Extra: ") +
                  Retorna_Fonte_Extra(QStringLiteral("FONGRUPO"));
    return false;
}

// The reverse check: a budget record is refused when it carries an extra group. It does not ask
// Obriga_fonte_extra_tce, so it holds for SP from 2021 whatever the parameter says. VINCODIGO is
// not looked at: 190 is refused with any code.
bool TRegrasCadastro::Valida_Fonte_Orcam(const QString &, const QString &FONGRUPO, const QString &,
                                         const QString &, const QString &VINGRUPO, const QString &,
                                         const QString &TipoValidacao, QString &MsgErro) const {
    MsgErro.clear();
    const QString grupoExtra = Retorna_Fonte_Extra(QStringLiteral("FONGRUPO")).trimmed();
    const QString vingrupoExtra = Retorna_Fonte_Extra(QStringLiteral("VINGRUPO")).trimmed();
    // Outside SP or before 2021 the extra value is empty; without the emptiness test an empty
    // FONGRUPO would equal it and be refused.
    if (!grupoExtra.isEmpty() && grupoExtra == FONGRUPO) {
        const QString frase = Frase(FrasesOrcam(), TipoValidacao, true);
        if (!frase.isEmpty())
            MsgErro = frase + QuebraLinha() + QStringLiteral("F.R.Grupo Extra: ") + grupoExtra;
        return false;
    }
    if (!vingrupoExtra.isEmpty() && vingrupoExtra == VINGRUPO) {
        const QString frase = Frase(FrasesOrcam(), TipoValidacao, false);
        if (!frase.isEmpty())
            MsgErro = frase + QuebraLinha() + QStringLiteral("C.A.Grupo Extra: ") + vingrupoExtra;
        return false;
    }
    return true;
}
