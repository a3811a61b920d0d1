// The rules' source-of-funds and application conditions and their option panels.
#include "chart_of_accounts/CondicoesSQL.h"
#include "chart_of_accounts/PainelOpcoesPCASP.h"
#include "chart_of_accounts/TPCASP.h"

using namespace pcasp;

namespace {
// Comparing as integers makes leading zeros irrelevant: '01', '1' and 1 are equal, and the list
// 0001,0020 means 1 and 20. The column must hold numeric text, since a value that cannot be
// converted makes the query fail.
QString Cast(const QString &coluna, const QString &lista) {
    return QStringLiteral("CAST(") + coluna + QStringLiteral(" AS INTEGER) IN (") + lista + QLatin1Char(')');
}

// The position of each label is the option number that CondicaoRecursoEspecial receives, so
// reordering one means reordering the other.
const QStringList &LegendasRecursosEspeciais() {
    static const QStringList l = {QStringLiteral("COVID-19"),
                                  QStringLiteral("Transf.União Emenda Parlam. individual"),
                                  QStringLiteral("Transf.União Emenda Parlam. bancada")};
    return l;
}

// These labels follow cases 0 to 7 of CondicaoAplicacao in the same order.
const QStringList &LegendasAplicacao() {
    static const QStringList l = {QStringLiteral("Ensino R.Próprios (25%)"),
                                  QStringLiteral("Ensino Vinculado (100%)"),
                                  QStringLiteral("Fundeb Magistério"),
                                  QStringLiteral("Fundeb Outros"),
                                  QStringLiteral("COVID-19"),
                                  QStringLiteral("Saúde R.Próprios (15%)"),
                                  QStringLiteral("Saúde Vínculado (100%)"),
                                  QStringLiteral("Recurso não Vinculado")};
    return l;
}
} // namespace

// Sits outside the unnamed namespace because FiltroAplicacaoDetalhada, in another source file,
// calls it. The order mirrors the cases of CondicaoAplicacaoDetalhada, and a number outside the
// list gives an empty string instead of an invalid access.
QString LegendaAplicacaoDetalhada(int tipo) {
    static const QStringList l = {QStringLiteral("Ensino Infantil - Creche (R.Próprios-25%)"),
                                  QStringLiteral("Ensino Infantil - Pré-Escola (R.Próprios-25%)"),
                                  QStringLiteral("Ensino Fundamental (R.Próprios-25%)"),
                                  QStringLiteral("Ensino Vinculado (100%)"),
                                  QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Creche"),
                                  QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Pré-Escola"),
                                  QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"),
                                  QStringLiteral("Fundeb Outros - Infantil - Creche"),
                                  QStringLiteral("Fundeb Outros - Infantil - Pré-Escola"),
                                  QStringLiteral("Fundeb Outros - Fundamental"),
                                  QStringLiteral("COVID-19"),
                                  QStringLiteral("Saúde (R.Próprios-15%)"),
                                  QStringLiteral("Saúde Vínculado(100%)"),
                                  QStringLiteral("Recurso não Vinculado"),
                                  QStringLiteral("Transf.União Emenda Parlam. individual"),
                                  QStringLiteral("Transf.União Emenda Parlam. bancada")};
    return tipo >= 0 && tipo < l.size() ? l[tipo] : QString();
}

// Each state identifies these sources by its own column: FONCODIGO for many, FONGRUPO for PA, PI,
// RR and SP, VINGRUPO for MG. A state without an entry gets an empty string, meaning no condition
// at all.
QString TPCASP::FiltroFontesEstado(const QString &alias) {
    const TAlias a(alias);
    const QString fon = a(QStringLiteral("FONCODIGO"));
    const QString grupo = a(QStringLiteral("FONGRUPO"));
    const QString &uf = FEstado;
    auto e = [&](const char *s) { return uf == QLatin1String(s); };
    if (e("BA"))
        return Cast(fon, QStringLiteral("0,01"));
    if (e("CE"))
        return Cast(fon, QStringLiteral("1"));
    // In GO, codes 90 to 93 do not qualify by themselves; VINGRUPO must also be one of the three
    // listed values. The other five codes need no such check.
    if (e("GO"))
        return Ou({Cast(fon, QStringLiteral("0,5,16,17,89")),
                   E({Cast(fon, QStringLiteral("90,91,92,93")),
                      a(QStringLiteral("VINGRUPO")) + QStringLiteral(" IN ('024','028','032')")})});
    if (e("MT") || e("MS"))
        return Cast(fon, QStringLiteral("0,1"));
    if (e("PA"))
        return Cast(grupo, QStringLiteral("1,3"));
    if (e("PI") || e("RR"))
        return Cast(grupo, QStringLiteral("1,901"));
    if (e("SP"))
        return Cast(grupo, QStringLiteral("1,4,91,94"));
    if (e("RS"))
        return Cast(fon, QStringLiteral("0001,0020"));
    if (e("MG"))
        return Cast(a(QStringLiteral("VINGRUPO")), QStringLiteral("000,001"));
    if (e("AM"))
        return Cast(fon, QStringLiteral("010"));
    if (e("AP") || e("MA") || e("RO"))
        return Cast(fon, QStringLiteral("00,01"));
    if (e("RN"))
        return Cast(fon, QStringLiteral("00,000"));
    if (e("PB"))
        return Cast(fon, QStringLiteral("00,001,111"));
    if (e("RJ"))
        return Cast(fon, QStringLiteral("0,00,11"));
    if (e("TO"))
        return Cast(fon, QStringLiteral("00"));
    return {};
}

// The flag switches only the FONRO lists of MT and RS; without it those states use VinculoCovid
// like the rest. The additions for SP and RN apply either way.
QString TPCASP::CondicaoCovid(const QString &alias, bool formasEstaduais) const {
    const TAlias a(alias);
    QString x;
    // Codes 77000 and 80000 count here without the lookup in the fonro table that the detailed
    // condition makes.
    if (formasEstaduais && FEstado == QLatin1String("MT"))
        x = a(QStringLiteral("FONRO")) + QStringLiteral(" IN (72000,73000,74000,75000,76000,77000,80000)");
    else if (formasEstaduais && FEstado == QLatin1String("RS"))
        x = a(QStringLiteral("FONRO")) + QStringLiteral(" IN (3140,3150,3160)");
    else if (FEstado == QLatin1String("SP"))
        x = Ou({VinculoCovid(a), a(QStringLiteral("vingrupo")) + QStringLiteral(" = '312'")});
    else if (FEstado == QLatin1String("RN"))
        x = Ou({VinculoCovid(a), a(QStringLiteral("FONCODIGO")) + QStringLiteral(" = '919'")});
    else
        x = VinculoCovid(a);
    // From 2022 sources 602 and 603 count in every state. The earlier condition goes through Par
    // before it is joined, because it may already contain an OR of its own.
    if (Ano() >= 2022) {
        const QString fonte = a(QStringLiteral("FONTE_STN"));
        x = Ou({Par(x), Like(fonte, QStringLiteral("_.602%")), Like(fonte, QStringLiteral("_.603%"))});
    }
    return x;
}

// Options 1 and 2 test the same complement codes as types 14 and 15 of the detailed condition, but
// over a single alias.
QString TPCASP::CondicaoRecursoEspecial(const QString &alias, int tipo) const {
    const TAlias a(alias);
    switch (tipo) {
    case 0:
        // A blank alias turns the state lists off, so MT and RS then get the general test.
        return CondicaoCovid(alias, !a.Vazio());
    case 1:
        return a(QStringLiteral("compfr_stn")) + QStringLiteral(" = '3110'");
    case 2:
        return a(QStringLiteral("compfr_stn")) + QStringLiteral(" = '3120'");
    default:
        return {};
    }
}

// Binds the three labels to their conditions: the option index k goes unchanged to
// CondicaoRecursoEspecial. The count of 3 has to match both the label list and the cases there.
QString TPCASP::FiltroRecursosEspeciais(const QString &alias, quint8 tipo,
                                        const TComponentePCASP &componente) {
    const TAlias validado(alias);
    TFiltroOpcoes o{3, 4, LegendasRecursosEspeciais(), false};
    return ExecutarFiltroOpcoes(o, tipo, componente,
                                [&](int k) { return CondicaoRecursoEspecial(alias, k); });
}

// The broad counterpart of CondicaoAplicacaoDetalhada: one alias, no teaching stage and no
// carried-over data. The source codes change with the year, so each case tests its years in
// ascending order. An unknown type gives an empty condition.
QString TPCASP::CondicaoAplicacao(const QString &alias, int tipo) const {
    const TAlias a(alias);
    const int ano = Ano();
    const QString fonte = a(QStringLiteral("FONTE_STN"));
    const QString fonteMin = a(QStringLiteral("fonte_stn"));
    const QString compfr = a(QStringLiteral("COMPFR_STN"));
    const QString tipoMsc = a(QStringLiteral("tipo_msc"));
    switch (tipo) {
    case 0:
        // One rule serves all years up to 2021, with any leading digit before .111; the detailed
        // condition narrows that digit from 2020.
        if (ano <= 2021)
            return Ou({Like(fonte, QStringLiteral("_.111%")),
                       E({Like(fonte, QStringLiteral("_.001%")),
                          a(QStringLiteral("TIPO_MSC")) + QStringLiteral(" = 'ED'")})});
        // No COALESCE is needed here, since a null complement can never equal 1001.
        return E({LikeAlgum(fonte, Fontes({"500", "502", "503"})), compfr + QStringLiteral(" = '1001'")});
    case 1:
        if (ano <= 2021)
            return LikeAlgum(fonte,
                             Fontes({"120", "121", "122", "123", "124", "125", "130", "140", "150", "190"}));
        return LikeAlgum(
            fonte, Fontes({"550", "551", "552", "553", "569", "570", "571", "572", "574", "573", "599"}));
    case 2:
        if (ano <= 2020)
            return LikeAlgum(fonte, Fontes({"112", "114", "116.0060", "117.0060"}));
        // 2021 adds 118 and 129.0060 for this single year; from 2022 the complement takes over the
        // distinction.
        if (ano == 2021)
            return LikeAlgum(fonte, Fontes({"112", "114", "116.0060", "117.0060", "118", "129.0060"}));
        return E({Like(fonte, QStringLiteral("_.54%")), compfr + QStringLiteral(" = '1070'")});
    case 3:
        if (ano <= 2020)
            return LikeAlgum(fonte, Fontes({"113", "115", "116.0040", "117.0040"}));
        if (ano == 2021)
            return LikeAlgum(fonte, Fontes({"113", "115", "116.0040", "117.0040", "119", "129.0040"}));
        // Null must count as 0 here: a bare <> against null is not true, and the rows without a
        // complement would be lost. Together with case 2 this divides the 54 sources by complement
        // 1070.
        return E({Like(fonte, QStringLiteral("_.54%")),
                  QStringLiteral("COALESCE(") + compfr + QStringLiteral(",0) <> 1070")});
    case 4:
        // Asks for the state lists even when the alias is blank, unlike CondicaoRecursoEspecial.
        return CondicaoCovid(alias, true);
    case 5:
        if (ano <= 2019)
            return Ou({Like(fonteMin, QStringLiteral("_.211%")),
                       E({Like(fonteMin, QStringLiteral("_.001%")), tipoMsc + QStringLiteral(" = 'SD'")})});
        // For 2020 and 2021 the leading digit splits health sources between two options: 1.211 and
        // 1.001 with 'SD' count here, 2.211 and 2.001 with 'SD' in case 6.
        if (ano <= 2021)
            return Ou({Like(fonteMin, QStringLiteral("1.211%")),
                       E({Like(fonteMin, QStringLiteral("1.001%")), tipoMsc + QStringLiteral(" = 'SD'")})});
        return Ou({Like(fonte, QStringLiteral("1.500%")), Like(fonte, QStringLiteral("1.502%")),
                   E({Like(fonte, QStringLiteral("1.503%")),
                      QStringLiteral("COALESCE(") + compfr + QStringLiteral(",0) = 1002")})});
    case 6: {
        const QStringList ate2019 = Fontes({"212", "213", "214", "215", "220", "230", "240", "250", "290"});
        if (ano <= 2019)
            return LikeAlgum(fonteMin, ate2019);
        if (ano <= 2021) {
            // Starts from the same codes as up to 2019 and adds the three alternatives of these
            // two years.
            QStringList p;
            for (const QString &x : ate2019)
                p << Like(fonteMin, x);
            p << Like(fonteMin, QStringLiteral("2.211%")) << Like(fonteMin, QStringLiteral("_.560%"))
              << E({Like(fonteMin, QStringLiteral("2.001%")),
                    QStringLiteral("coalesce(") + tipoMsc + QStringLiteral(", 'N') = 'SD'")});
            return Ou(p);
        }
        QStringList p;
        for (const QString &x :
             Fontes({"622", "621", "600", "601", "631", "632", "633", "634", "635", "659", "707"}))
            p << Like(fonte, x);
        // Sources 500, 502 and 503 count only with a leading 2 and complement 1002, so 2.500 with
        // 1002 passes and 2.500 without a complement does not.
        p << E({LikeAlgum(fonte, Fontes({"500", "502", "503"}, QStringLiteral("2."))),
                QStringLiteral("coalesce(") + compfr + QStringLiteral(", '0') = '1002'")});
        return Ou(p);
    }
    case 7:
        // The CONTA test drops rows that have no account, such as the unmatched side of an outer
        // join. A null TIPO_MSC is read as 'N' and passes.
        if (ano <= 2021)
            return E({a(QStringLiteral("CONTA")) + QStringLiteral(" IS NOT NULL"),
                      LikeAlgum(fonteMin, Fontes({"001", "090", "910"})),
                      QStringLiteral("coalesce(") + tipoMsc + QStringLiteral(", 'N') = 'N'")});
        // The pattern 50_ takes 500 to 509, and a missing complement is treated as '0', so only
        // sources with no complement set remain.
        return E(
            {a(QStringLiteral("CONTA")) + QStringLiteral(" IS NOT NULL"),
             LikeAlgum(fonteMin, Fontes({"50_", "880"})),
             QStringLiteral("coalesce(") + a(QStringLiteral("compfr_stn")) + QStringLiteral(", '0') = '0'")});
    default:
        return {};
    }
}

// Works like FiltroRecursosEspeciais with eight options; a new one needs a label, a case in
// CondicaoAplicacao and a higher count.
QString TPCASP::FiltroAplicacao(const QString &alias, quint8 tipo, const TComponentePCASP &componente) {
    const TAlias validado(alias);
    TFiltroOpcoes o{8, 9, LegendasAplicacao(), false};
    return ExecutarFiltroOpcoes(o, tipo, componente, [&](int k) { return CondicaoAplicacao(alias, k); });
}
