#pragma once
// The cases of a direct procurement's own legal basis (TIPO_FUNDMT) when the basis counts whenever it
// is not null: the procurement is a dispensation under "Art. 24, inciso II" and the commitment's own
// basis is empty, blank, "8" or null. Shared by the exercises that read it so.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

struct TCasoFundamentoEmpenho {
    QVariant tipoFundmt;
    const char *codigo; // the record's legal-basis code
    QString texto;      // its text
};

inline QList<TCasoFundamentoEmpenho> CasosFundamentoDoEmpenho() {
    const QString inciso2 = QStringLiteral(
        "II - para outros serviços e compras de valor até 10% (dez por cento) do limite previsto na alínea "
        "\"a\", do inciso II do artigo 23 da Lei nº 8.666/93 e para alienações, nos casos previstos na Lei "
        "nº 8.666/93, desde que não se refiram a parcelas de um mesmo serviço, compra ou alienação de maior "
        "vulto que possa ser realizada de uma só vez");
    const QString inciso8 = QStringLiteral(
        "VIII - para a aquisição, por pessoa jurídica de direito público interno, de bens produzidos ou "
        "serviços prestados por órgão ou entidade que integre a Administração Pública e que tenha sido criado "
        "para esse fim específico em data anterior à vigência desta Lei, desde que o preço contratado seja "
        "compatível com o praticado no mercado");
    return {{QStringLiteral(""), "00", QString()},   // empty: its own, so no basis
            {QStringLiteral("  "), "00", QString()}, // blank: the same
            {QStringLiteral("8"), "08", inciso8},    // its own code, the text of inciso VIII
            {QVariant(), "02", inciso2}};            // null: the procurement's inciso II
}

// The dispensation's procurement of the cases, through the fixture's row insertion.
template <class FInsere> void InsereDispensaInciso2(FInsere insere) {
    insere("MODLIC", QVariantMap{{"DB", 1}, {"PK_MODLIC", 1}, {"CODMOD", 1}, {"DESCMODLEI", "DISPENSA"}});
    insere("CADLIC", QVariantMap{{"DB", 1},
                                 {"PK_CADLIC", 1},
                                 {"NUMLIC", 1},
                                 {"CODMOD", 1},
                                 {"ARTIGO_INCISO", QStringLiteral("Art. 24, inciso II")}});
    insere("CADLICITACAO", QVariantMap{{"DB", 1}, {"PK_CADLICITACAO", 1}, {"NLICITACAO", 1}, {"NUMLIC", 1}});
}

// The EMP file of one commitment per case, each a record "10" and its source: the dispensation's
// modality, then the legal basis's code and its text in two lengths.
inline void ConfereFundamentosDoEmpenho(const QStringList &l, const QList<TCasoFundamentoEmpenho> &casos) {
    ASSERT_EQ(l.size(), 2 * casos.size() + 1) << l.join(u'\n').toStdString();
    for (int i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        const QString &r = l[2 * i];
        EXPECT_EQ(r.mid(33, 4), QStringLiteral("10") + QLatin1String(casos[i].codigo));
        EXPECT_EQ(r.mid(37, 213), casos[i].texto.left(213).leftJustified(213));
        EXPECT_EQ(r.mid(250, 282), casos[i].texto.left(282).leftJustified(282));
    }
}
