// The application conditions by teaching stage, over the current and the carried-over commitment data.
#include "chart_of_accounts/CondicoesSQL.h"
#include "chart_of_accounts/PainelOpcoesPCASP.h"
#include "chart_of_accounts/TPCASP.h"

using namespace pcasp;

namespace {

// Joins a column to an already written comparison: COMPFR_STN with "= 0" gives
// COALESCE(COMPFR_STN,0) = 0. A null complement thus counts as 0 and passes both "= 0" and "<>
// 1070", where a bare comparison with null would drop the row.
QString Coalesce(const QString &coluna, const QString &resto) {
    return QStringLiteral("COALESCE(") + coluna + QStringLiteral(",0) ") + resto;
}

// The building blocks over one alias; `restos` marks the carried-over data's columns.
struct TBlocos {
    // Held by reference, so the alias has to outlive the blocks; CondicaoAplicacaoDetalhada keeps
    // a1 and a2 as locals declared before p and s.
    const TAlias &a;
    bool restos;
    int ano;

    // Both columns are matched against the same dotted patterns, such as 12.365%, so one set of
    // stage tests serves the current and the carried-over data.
    QString Funcional() const { return a(restos ? QStringLiteral("CFPRO_ANT") : QStringLiteral("CFPRO")); }
    QString Fonte() const { return a(QStringLiteral("FONTE_STN")); }
    QString Compfr() const { return a(QStringLiteral("COMPFR_STN")); }
    QString TipoQuva(const QString &resto) const {
        return a(QStringLiteral("TIPO_QUVA")) + QLatin1Char(' ') + resto;
    }

    // Subfunctions 367, 368, 122 and 272 also appear in Fundamental, so this test alone does not
    // settle the stage. Callers pair it with TIPO_QUVA through the infantil lambda: 12.122 with
    // 'CR' fits case 0, while 12.122 with 'EF' belongs to Fundamental.
    QString Infantil() const {
        return LikeAlgum(Funcional(),
                         {QStringLiteral("12.365%"), QStringLiteral("12.367%"), QStringLiteral("12.368%"),
                          QStringLiteral("12.122%"), QStringLiteral("12.272%")});
    }
    // Codes 12.361 and 12.366 pass whatever TIPO_QUVA holds; the four shared subfunctions pass
    // only when it is 'EF'.
    QString Fundamental() const {
        return Ou({Like(Funcional(), QStringLiteral("12.361%")), Like(Funcional(), QStringLiteral("12.366%")),
                   E({LikeAlgum(Funcional(), {QStringLiteral("12.367%"), QStringLiteral("12.368%"),
                                              QStringLiteral("12.122%"), QStringLiteral("12.272%")}),
                      TipoQuva(QStringLiteral("= 'EF'"))})});
    }
    // The underscore in LIKE stands for exactly one character, so up to 2019 any leading digit is
    // accepted before .111. The years are tested in ascending order, which leaves 2020 and 2021 to
    // the second branch and 2022 onwards to the last.
    QString Proprios25() const {
        if (ano <= 2019)
            return Ou({Like(Fonte(), QStringLiteral("_.111%")),
                       E({Like(Fonte(), QStringLiteral("_.001%")),
                          a(QStringLiteral("TIPO_MSC")) + QStringLiteral(" = 'ED'")})});
        // Only the 111 pattern is narrowed to a leading 1 here: a source starting 2.111 passes in
        // 2019 but not in 2020, while .001 with 'ED' keeps accepting any leading digit.
        if (ano <= 2021)
            return Ou({Like(Fonte(), QStringLiteral("1.111%")),
                       E({Like(Fonte(), QStringLiteral("_.001%")),
                          a(QStringLiteral("TIPO_MSC")) + QStringLiteral(" = 'ED'")})});
        return E({LikeAlgum(Fonte(), Fontes({"500", "502", "503"})),
                  Coalesce(Compfr(), QStringLiteral("= 1001"))});
    }
    // The lists grow by year: 2021 adds 118 and 129.0060 to the earlier codes. From 2022 the
    // source alone no longer separates this from FundebOutros, since both test _.54%, and
    // complement 1070 makes the difference.
    QString FundebMagisterio() const {
        if (ano <= 2020)
            return LikeAlgum(Fonte(), Fontes({"112", "114", "116.0060", "117.0060"}));
        if (ano == 2021)
            return LikeAlgum(Fonte(), Fontes({"112", "114", "116.0060", "117.0060", "118", "129.0060"}));
        return E({Like(Fonte(), QStringLiteral("_.54%")), Coalesce(Compfr(), QStringLiteral("= 1070"))});
    }
    // The flag matters only from 2022. With it, any complement except 1070 passes; without it,
    // only 0 or null does. A source 1.540 with complement 1001 is therefore accepted for true and
    // refused for false, and 1070 is refused by both.
    QString FundebOutros(bool qualquerComplementoMenos1070) const {
        if (ano <= 2020)
            return LikeAlgum(Fonte(), Fontes({"113", "115", "116.0040", "117.0040"}));
        if (ano == 2021)
            return LikeAlgum(Fonte(), Fontes({"113", "115", "116.0040", "117.0040", "119", "129.0040"}));
        return E({Like(Fonte(), QStringLiteral("_.54%")),
                  Coalesce(Compfr(), qualquerComplementoMenos1070 ? QStringLiteral("<> 1070")
                                                                  : QStringLiteral("= 0"))});
    }
    // The year comes as an argument instead of from the field: case 3 passes the real year from
    // 2021 on and 2020 for everything before, which selects the first list.
    QString EnsinoVinculado(int anoFontes) const {
        const QStringList ate2021 =
            Fontes({"120", "121", "122", "272", "123", "124", "125", "130", "140", "150", "190"});
        if (anoFontes <= 2020)
            return LikeAlgum(Fonte(), ate2021);
        // In 2021 the .001 sources join the list when TIPO_MSC is 'N' or null. Rows marked 'ED'
        // stay out, because Proprios25 takes those.
        if (anoFontes == 2021)
            return Ou(Likes(Fonte(), ate2021) +
                      QStringList{E({Like(Fonte(), QStringLiteral("_.001%")),
                                     QStringLiteral("COALESCE(") + a(QStringLiteral("TIPO_MSC")) +
                                         QStringLiteral(",'N') = 'N'")})});
        // Sources 500, 502 and 503 are shared with Proprios25, and the complement keeps the two
        // apart: 0 or null counts here, 1001 counts there.
        return Ou(Likes(Fonte(), Fontes({"550", "551", "552", "553", "569", "570", "571", "572", "573", "574",
                                         "575", "576", "599"})) +
                  QStringList{E({LikeAlgum(Fonte(), Fontes({"500", "502", "503"})),
                                 Coalesce(Compfr(), QStringLiteral("= 0"))})});
    }
    // Follows the steps of Proprios25 with 211 and 'SD', but in 2020 and 2021 both patterns demand
    // a leading 1. The rows starting with 2 are picked up by SaudeVinculado in those years.
    QString SaudeProprios() const {
        const QString f = a(QStringLiteral("fonte_stn"));
        const QString t = a(QStringLiteral("tipo_msc"));
        if (ano <= 2019)
            return Ou({Like(f, QStringLiteral("_.211%")),
                       E({Like(f, QStringLiteral("_.001%")), t + QStringLiteral(" = 'SD'")})});
        if (ano <= 2021)
            return Ou({Like(f, QStringLiteral("1.211%")),
                       E({Like(f, QStringLiteral("1.001%")), t + QStringLiteral(" = 'SD'")})});
        return E({LikeAlgum(f, Fontes({"500", "502", "503"}, QStringLiteral("1."))),
                  Coalesce(Compfr(), QStringLiteral("= 1002"))});
    }
    // The flag selects between two slightly different sets of sources: case 12 passes true for the
    // current data and false for the carried-over data. Up to 2019 it has no effect.
    QString SaudeVinculado(bool primeiraForma) const {
        const QString f = a(QStringLiteral("fonte_stn"));
        const QString t = a(QStringLiteral("tipo_msc"));
        const QStringList ate2019 = Fontes({"212", "213", "214", "215", "220", "230", "240", "250", "290"});
        if (ano <= 2019)
            return LikeAlgum(f, ate2019);
        if (ano <= 2021) {
            // The list of the earlier years remains the base and is extended. Source 2.211 lands
            // here while 1.211 goes to SaudeProprios, and 2.001 with 'SD' is split from 1.001 in
            // the same way.
            QStringList p = Likes(f, ate2019);
            p << E({Like(f, QStringLiteral("_.001%")),
                    QStringLiteral("coalesce(") + t + QStringLiteral(", 'N') = 'N'")})
              << Like(f, QStringLiteral("2.211%"));
            // Source 560 is added for the current data only.
            if (primeiraForma)
                p << Like(f, QStringLiteral("_.560%"));
            p << E({Like(f, QStringLiteral("2.001%")),
                    QStringLiteral("coalesce(") + t + QStringLiteral(", 'N') = 'SD'")});
            return Ou(p);
        }
        QStringList p = Likes(f, Fontes({"600", "601", "602", "603", "621", "622", "631", "632", "633", "634",
                                         "635", "636", "659", "707", "604"}));
        // Null is read as 0, so rows without a complement satisfy the first test and fail the one
        // for 1002.
        const QString zero = QStringLiteral("coalesce(") + Compfr() + QStringLiteral(", 0) = 0");
        const QString mil2 = QStringLiteral("coalesce(") + Compfr() + QStringLiteral(", 0) = 1002");
        if (primeiraForma) {
            // For the shared sources the complement decides: without one, 500 and 502 pass; with
            // 1002 a leading 2 is required, so 2.500 with 1002 matches and 1.500 with 1002 does
            // not.
            p << E({LikeAlgum(f, Fontes({"500", "502"})), zero})
              << E({LikeAlgum(f, {QStringLiteral("2.500%"), QStringLiteral("2.502%")}), mil2});
        } else {
            // The carried-over form also takes 503, and with 1002 it accepts any leading digit
            // before 502 and 503; only 500 keeps the leading 2.
            p << E({LikeAlgum(f, Fontes({"500", "502", "503"})), zero})
              << E({LikeAlgum(f,
                              {QStringLiteral("2.500%"), QStringLiteral("_.502%"), QStringLiteral("_.503%")}),
                    mil2});
        }
        return Ou(p);
    }
    // Sources count as free only while nothing marks them: TIPO_MSC must be 'N' or null up to
    // 2021, and the complement '0' or null from 2022. The pattern 50_ covers 500 to 509.
    QString Livres() const {
        const QString f = a(QStringLiteral("fonte_stn"));
        if (ano <= 2021)
            return E({LikeAlgum(f, Fontes({"001", "090", "910"})), QStringLiteral("coalesce(") +
                                                                       a(QStringLiteral("tipo_msc")) +
                                                                       QStringLiteral(", 'N') = 'N'")});
        return E(
            {LikeAlgum(f, Fontes({"50_", "880"})),
             QStringLiteral("coalesce(") + a(QStringLiteral("compfr_stn")) + QStringLiteral(", '0') = '0'")});
    }
    // Function test and sub-function of the current data, or their forms over the carried-over code.
    QString Educacao() const {
        // The carried-over side takes the function from the start of CFPRO_ANT instead of a FUNCAO
        // column.
        return restos ? Like(a(QStringLiteral("CFPRO_ANT")), QStringLiteral("12%"))
                      : a(QStringLiteral("FUNCAO")) + QStringLiteral(" = '12'");
    }
    // In 12.365 the function fills positions 1 and 2 and the dot position 3, so three characters
    // from position 4 give 365. A change in the code's layout would silently shift this result.
    QString Subfuncao() const {
        return restos ? QStringLiteral("SUBSTRING(") + a(QStringLiteral("CFPRO_ANT")) +
                            QStringLiteral(" FROM 4 FOR 3)")
                      : a(QStringLiteral("SUBFUNCAO"));
    }
};
} // namespace

// Builds the SQL condition for one option, numbered as in LegendaAplicacaoDetalhada. Blocks p
// write the tests over the current data and s over the carried-over data, and partes joins the two
// sides with OR. Either alias may be blank, which drops its side. A type outside 0 to 15 gives an
// empty condition.
QString TPCASP::CondicaoAplicacaoDetalhada(const QString &alias, const QString &aliasRestos, int tipo) const {
    const TAlias a1(alias);
    const TAlias a2(aliasRestos);
    const int ano = Ano();
    const TBlocos p{a1, false, ano};
    const TBlocos s{a2, true, ano};
    // BALCO is read through the first alias although the test is joined to the carried-over side,
    // so a query using that side has to expose the account there.
    const QString carregado = a1(QStringLiteral("BALCO")) + QStringLiteral(" LIKE '3211%'");
    // Both sides are already written when they arrive; the one whose alias is blank is replaced by
    // an empty string before the join.
    auto partes = [&](const QString &primeira, const QString &segunda) {
        return Ou({a1.Vazio() ? QString() : primeira, a2.Vazio() ? QString() : segunda});
    };
    // Returns the parts as a list and not as joined text, so the carried-over callers can put the
    // account test in front before E combines everything.
    auto infantil = [&](const TBlocos &b, const char *etapa, const QString &fontes) {
        return QStringList{b.Infantil(), b.TipoQuva(QStringLiteral("IN ('%1')").arg(QLatin1String(etapa))),
                           fontes};
    };
    switch (tipo) {
    // Options 0 and 1 differ only in the stage code, 'CR' or 'PE'; cases 4 and 5, and 7 and 8,
    // work the same way with other sources.
    case 0:
    case 1: {
        const char *etapa = tipo == 0 ? "CR" : "PE";
        return partes(E(infantil(p, etapa, p.Proprios25())),
                      E(QStringList{carregado} + infantil(s, etapa, s.Proprios25())));
    }
    case 2: {
        QString segunda;
        // From 2022 the account test binds only to 12.361 and 12.366, and the shared subfunctions
        // with 'EF' pass without it. That is why s.Fundamental() cannot stand in here as it does
        // for earlier years.
        if (ano >= 2022) {
            const QString f = s.Funcional();
            segunda =
                E({Ou({E({carregado, LikeAlgum(f, {QStringLiteral("12.361%"), QStringLiteral("12.366%")})}),
                       E({LikeAlgum(f, {QStringLiteral("12.367%"), QStringLiteral("12.368%"),
                                        QStringLiteral("12.122%"), QStringLiteral("12.272%")}),
                          s.TipoQuva(QStringLiteral("= 'EF'"))})}),
                   s.Proprios25()});
        } else {
            segunda = E({carregado, s.Fundamental(), s.Proprios25()});
        }
        return partes(E({p.Fundamental(), p.Proprios25()}), segunda);
    }
    case 3: {
        // One lambda writes both sides, since Educacao and Subfuncao already hide the different
        // columns.
        auto forma = [&](const TBlocos &b) {
            // Only the first of the three alternatives looks at the source. Subfunctions 362 to
            // 364 pass with any source, and 122, 272 and 306 do so when TIPO_QUVA is 'EM', 'ES' or
            // 'EP'.
            if (ano >= 2021)
                return Ou({E({b.Educacao(),
                              b.Subfuncao() + QStringLiteral(" IN ('365','367','368','122','272','306')"),
                              b.TipoQuva(QStringLiteral("IN ('CR','PE','EF')")), b.EnsinoVinculado(ano)}),
                           E({b.Educacao(), b.Subfuncao() + QStringLiteral(" IN ('362','363','364')")}),
                           E({b.Educacao(), b.Subfuncao() + QStringLiteral(" IN ('122','272','306')"),
                              b.TipoQuva(QStringLiteral("IN ('EM','ES','EP')"))})});
            // The account test applies to the carried-over side alone; for the current side an
            // empty entry goes into the list.
            const QString comCarga = b.restos ? carregado : QString();
            // 2020 has two extra alternatives, neither with the account test: source 1.111 outside
            // the listed subfunctions, and 1.001 marked 'ED', which is not tied to the education
            // function.
            if (ano == 2020)
                return Ou(
                    {E({comCarga, b.Educacao(), b.EnsinoVinculado(2020)}),
                     E({b.Educacao(),
                        b.Subfuncao() + QStringLiteral(" NOT IN ('361','365','366','367','368','122','272')"),
                        Like(b.Fonte(), QStringLiteral("1.111%"))}),
                     E({Like(b.Fonte(), QStringLiteral("1.001%")),
                        b.a(QStringLiteral("TIPO_MSC")) + QStringLiteral(" = 'ED'")})});
            return E({comCarga, b.Educacao(), b.EnsinoVinculado(2020)});
        };
        return partes(forma(p), forma(s));
    }
    case 4:
    case 5: {
        const char *etapa = tipo == 4 ? "CR" : "PE";
        return partes(E(infantil(p, etapa, p.FundebMagisterio())),
                      E(QStringList{carregado} + infantil(s, etapa, s.FundebMagisterio())));
    }
    case 6:
        return partes(E({p.Fundamental(), p.FundebMagisterio()}),
                      E({carregado, s.Fundamental(), s.FundebMagisterio()}));
    case 7:
    case 8: {
        const char *etapa = tipo == 7 ? "CR" : "PE";
        return partes(E(infantil(p, etapa, p.FundebOutros(false))),
                      E(QStringList{carregado} + infantil(s, etapa, s.FundebOutros(false))));
    }
    // Passes true, so any complement other than 1070 counts, whereas cases 7 and 8 require 0 or
    // null.
    case 9:
        return partes(E({p.Fundamental(), p.FundebOutros(true)}),
                      E({carregado, s.Fundamental(), s.FundebOutros(true)}));
    // The only option whose rules depend on the state. MT and RS return their own tests on FONRO;
    // all other states start from VinculoCovid and add what applies to them.
    case 10: {
        const QString covidMT = QStringLiteral("(72000,73000,74000,75000,76000)");
        // The five codes in covidMT count outright, but 77000 and 80000 only when the fonro table
        // marks that code with filtropadrao 'COVID19'. The alternatives come back as a list so
        // that more can be appended.
        auto fonroMT = [&](const QString &v) {
            return QStringList{
                v + QStringLiteral(" IN ") + covidMT,
                E({v + QStringLiteral(" IN (77000,80000)"),
                   QStringLiteral("exists(select first 1 xf.fonro from fonro xf where xf.fonro = ") + v +
                       QStringLiteral(" and xf.filtropadrao = 'COVID19')")})};
        };
        const QString fonro1 = a1(QStringLiteral("FONRO"));
        const QString fonro2 = a2(QStringLiteral("FONRO"));
        // With both aliases present the carried-over FONRO wins, and the current one is used only
        // where it is null.
        const QString ambos =
            QStringLiteral("coalesce(") + fonro2 + QStringLiteral(", ") + fonro1 + QLatin1Char(')');
        if (FEstado == QLatin1String("MT")) {
            if (!a1.Vazio() && !a2.Vazio())
                return Ou(fonroMT(ambos));
            if (!a2.Vazio())
                return Ou(fonroMT(fonro2) + QStringList{EventoCovid(a2)});
            if (!a1.Vazio())
                return Ou(fonroMT(fonro1));
            return {};
        }
        if (FEstado == QLatin1String("RS")) {
            const QString lista = QStringLiteral(" IN (3140,3150,3160)");
            if (!a1.Vazio() && !a2.Vazio())
                return Ou({ambos + lista, EventoCovid(a2)});
            if (!a2.Vazio())
                return fonro2 + lista;
            if (!a1.Vazio())
                return fonro1 + lista;
            return {};
        }
        // Outside MT and RS a single alias supplies the columns, the carried-over one whenever it
        // is given.
        const TAlias &b = a2.Vazio() ? a1 : a2;
        QStringList p10{VinculoCovid(b)};
        if (FEstado == QLatin1String("SP"))
            p10 << b(QStringLiteral("vingrupo")) + QStringLiteral(" = '312'");
        if (FEstado == QLatin1String("RN"))
            p10 << b(a2.Vazio() ? QStringLiteral("FONCODIGO") : QStringLiteral("foncodigo")) +
                       QStringLiteral(" = '919'");
        // The event test is written over the carried-over alias, so it is added only when there is
        // one.
        if (!a2.Vazio())
            p10 << EventoCovid(a2);
        return Ou(p10);
    }
    case 11:
        return partes(
            E({a1(QStringLiteral("funcao")) + QStringLiteral(" = '10'"), p.SaudeProprios()}),
            E({carregado, Like(a2(QStringLiteral("CFPRO_ANT")), QStringLiteral("10%")), s.SaudeProprios()}));
    case 12:
        // The current and carried-over sides ask for different forms here, so the two calls are
        // not interchangeable.
        return partes(E({a1(QStringLiteral("funcao")) + QStringLiteral(" = '10'"), p.SaudeVinculado(true)}),
                      E({carregado, Like(a2(QStringLiteral("cfpro_ant")), QStringLiteral("10%")),
                         s.SaudeVinculado(false)}));
    case 13:
        return partes(E({a1(QStringLiteral("FUNCAO")) + QStringLiteral(" IS NOT NULL"), p.Livres()}),
                      E({carregado, s.Livres()}));
    case 14:
    case 15: {
        // The complement is compared as quoted text, and the same code is applied to both sides.
        const QString codigo = tipo == 14 ? QStringLiteral(" = '3110'") : QStringLiteral(" = '3120'");
        return partes(E({a1(QStringLiteral("FUNCAO")) + QStringLiteral(" IS NOT NULL"),
                         a1(QStringLiteral("compfr_stn")) + codigo}),
                      E({carregado, a2(QStringLiteral("compfr_stn")) + codigo}));
    }
    default:
        return {};
    }
}

QString TPCASP::FiltroAplicacaoDetalhada(const QString &alias, const QString &aliasRestos, quint8 tipo,
                                         const TComponentePCASP &componente) {
    // Neither local is read again; constructing them runs both aliases through TAlias before any
    // option is handled, even if no condition is built later.
    const TAlias validado1(alias);
    const TAlias validado2(aliasRestos);
    // The 16 options, the loop bound, the legends and cases 0 to 15 above have to change together,
    // as the lambda hands the option index straight to CondicaoAplicacaoDetalhada.
    TFiltroOpcoes o{16, 17, {}, true};
    for (int k = 0; k < 16; ++k)
        o.Legendas << LegendaAplicacaoDetalhada(k);
    return ExecutarFiltroOpcoes(o, tipo, componente,
                                [&](int k) { return CondicaoAplicacaoDetalhada(alias, aliasRestos, k); });
}
