/*
 * Works out which complement texts may accompany a source in a given exercise and loads them into
 * a string list or a component. Each request builds one TExecucao, which normalises the input; a
 * rule function then tests its conditions in order and appends to two parallel lists. The rule
 * data comes from a table parsed once and shared by all runs. A string list is filled directly,
 * while other objects go to the registered adapters in turn. The TPCASP methods at the end wrap
 * all this and turn failures into false.
 */
#include "chart_of_accounts/PCASPComplementoFonte.h"

#include "chart_of_accounts/PCASPRecursos.h"
#include "chart_of_accounts/PCASPUF.h"
#include "chart_of_accounts/TPCASP.h"
#include "platform/ValueText.h"

#include <algorithm>
#include <functional>

namespace pcasp {
namespace {

// Compares whole strings, so a prefix test needs its value cut to length first, as the rules do
// with Nat.
bool Em(const QString &v, std::initializer_list<const char *> lista) {
    for (const char *s : lista)
        if (v == QLatin1String(s))
            return true;
    return false;
}

// One run of the rules: the derived values of the input and the two lists being built.
class TExecucao {
public:
    // The first run loads the shared table here, so constructing an execution can raise for a bad
    // table as well as for a bad exercise.
    explicit TExecucao(const TEntradaComplemento &e)
        : d(TDadosComplementos::Padrao()), E(StrToInt(e.Exercicio)), UF(e.Estado), TE(e.TipoEntidade) {
        S = e.Fonte;
        S.remove(QLatin1Char('.'));
        // The first digit of the source is skipped. "1.500.0000" becomes "15000000", which gives
        // S3 "500", S2 "50" and S1 "5"; a source passed without that leading digit would be read
        // one place off.
        S3 = S.mid(1, 3);
        S2 = S.mid(1, 2);
        S1 = S.mid(1, 1);
        N = e.NaturezaReceita;
        N.remove(QLatin1Char('.'));
        F2 = e.Funcao.left(2);
    }

    // The opening entry: offered, but it does not count as a complement found.
    void NaoSeAplica() { Anexar(d.Texto(QStringLiteral("0000"))); }
    // A group name the table does not have adds no entries but still sets Resultado, whereas
    // Codigos raises on a code without a text.
    void Grupo(const char *nome) {
        for (const QString &t : d.Grupos.value(QLatin1String(nome)))
            Anexar(t);
        l.Resultado = true;
    }
    void Codigos(std::initializer_list<const char *> codigos) {
        for (const char *c : codigos)
            Anexar(d.Texto(QLatin1String(c)));
        l.Resultado = true;
    }
    // From 2025 the second group is added after the first, not in place of it.
    void EmendasUniao() {
        Grupo("EMENDA_UNIAO");
        if (E >= 2025)
            Grupo("EMENDA_UNIAO_2025");
    }
    // A list name the table does not have reads as an empty list. Rules that negate this test,
    // those on the X lists, would then accept every source, so a renamed list must change in both
    // places.
    bool FonteEm(const char *lista) const { return d.Fontes.value(QLatin1String(lista)).contains(S3); }
    // A nature shorter than n comes back whole and so cannot match a longer code: "1715" fails the
    // test for "171553".
    QString Nat(int n) const { return N.left(n); }
    // The source is one that pays pensions: 500, 501 or 502 of the pension fund.
    bool FundoPrevidencia() const { return Em(S3, {"500", "501", "502"}) && TE == 8; }

    const TDadosComplementos &d;
    const int E;
    const QString UF;
    const int TE;
    QString S, S3, S2, S1, N, F2;
    TListasComplemento l;

private:
    // Both lists grow together, so one index addresses a text and its value. Repeats are kept when
    // two rules name the same code.
    void Anexar(const QString &texto) {
        l.Textos << texto;
        l.Valores << ValorComplemento(texto);
    }
};

// A source made of points and blanks alone also counts as empty.
bool FonteVazia(const QString &fonte) {
    QString s = fonte;
    s.remove(QLatin1Char('.'));
    return s.trimmed().isEmpty();
}

// Rules for exercises before 2022. One branch at most is taken: sources starting with 97 get no
// entries and leave Resultado unset, and those not named here fall to the last group.
void RegrasAnteriores(TExecucao &x) {
    if (x.S3 == QLatin1String("410"))
        x.Grupo("ANTIGA_CAPITALIZACAO");
    else if (x.S3 == QLatin1String("420"))
        x.Grupo("ANTIGA_REPARTICAO");
    else if (x.S3 == QLatin1String("550"))
        x.Codigos({"3110"});
    else if (x.S3 == QLatin1String("940"))
        x.Grupo("TRIO");
    else if (x.UF == QLatin1String("RS") && x.S1 == QLatin1String("2"))
        x.Grupo("TRIO");
    else if (x.S2 == QLatin1String("97"))
        ; // nothing to offer
    else
        x.Grupo("TRIO");
}

// R1-R3 and D1-D3: the Propag group, the military pensions and the pension benefits.
void RegrasPropagPrevidencia(TExecucao &x) {
    if (x.E >= 2025 && x.S3 == QLatin1String("722"))
        x.Grupo("PROPAG");
    // Source 802 passes this test and the next, so it gets 2211 followed by the pension group; 804
    // gets the group alone.
    if (x.E >= 2025 && x.S2 == QLatin1String("80") && x.S3 != QLatin1String("804"))
        x.Codigos({"2211"});
    if (x.E >= 2025 && Em(x.S3, {"802", "804"}))
        x.Grupo("PREVIDENCIA");
}

// Apart from the chain in R16, the rules are independent: several can hold for one input, and
// their order is the order of the entries offered. R14 and R15 each join their alternatives in one
// condition, so a rule adds its groups once however many of them hold.
void RegrasReceita(TExecucao &x) {
    const int E = x.E;
    const QString &S3 = x.S3;
    const QString N3 = x.Nat(3), N4 = x.Nat(4), N6 = x.Nat(6), N7 = x.Nat(7), N8 = x.Nat(8);
    const bool ms = x.UF == QLatin1String("MS");
    const bool n1321 = N4 == QLatin1String("1321");
    RegrasPropagPrevidencia(x); // R1-R3
    if (E >= 2025 && (Em(N4, {"1715", "1751"}) || N6 == QLatin1String("171956")) &&
        S3 == QLatin1String("545"))
        x.Codigos({"5001"}); // R4
    // Nature 132104 starts with 1321, so n1321 would let it in without the explicit exclusion.
    if (E >= 2024 && N6 != QLatin1String("132104") && x.FonteEm("L3101R") &&
        (Em(N3, {"171", "241", "249"}) || n1321))
        x.Codigos({"3101"});                                                          // R5
    if (E >= 2025 && ms && N8 == QLatin1String("19220111") && Em(S3, {"602", "660"})) // R6
        x.Codigos({"3101"});
    if (E >= 2025 && N6 == QLatin1String("242150") && S3 == QLatin1String("706")) // R7
        x.Codigos({"3101"});
    if (E >= 2024 && (Em(N3, {"172", "242"}) || n1321) && x.FonteEm("L3201")) // R8
        x.Codigos({"3201"});
    if (E >= 2024 && (Em(N3, {"173", "243"}) || n1321) && x.FonteEm("L3202")) // R9
        x.Codigos({"3202"});
    // No exercise is tested here because the caller has already sent those before 2022 elsewhere.
    if (Em(N4, {"1715", "1751", "1321"}) && Em(S3, {"540", "541", "542"})) // R10
        x.Codigos({"1070"});
    if (E >= 2025 && N6 == QLatin1String("192251") && S3 == QLatin1String("540")) // R11
        x.Codigos({"1070"});
    const bool fundeb = Em(N6, {"171553", "132999", "192251"}) || n1321;
    if (E >= 2025 && fundeb && Em(S3, {"540", "543", "546"})) // R12
        x.Codigos({"1070"});
    // These come on top of R12: in 2026 a matching nature with source 540 gets 1070, 1071 and
    // 1072, while 543 stops at 1070.
    if (E >= 2026 && fundeb && Em(S3, {"540", "546"})) // R13
        x.Codigos({"1071", "1072"});
    // R14
    if (((Em(N3, {"171", "241", "249"}) || n1321) && !x.FonteEm("X3110R")) ||
        (N3 == QLatin1String("132") && S3 == QLatin1String("700")) ||
        (E >= 2023 && N7 == QLatin1String("2411519") && S3 == QLatin1String("621")) ||
        (E >= 2023 && Em(N7, {"1321020", "1321010"}) && S3 == QLatin1String("706")) ||
        (E >= 2023 && N7 == QLatin1String("1321010") && S3 == QLatin1String("660")) ||
        (E >= 2025 && N6 == QLatin1String("192299") && S3 == QLatin1String("600")) ||
        (E >= 2025 && ms && N8 == QLatin1String("19220111") && Em(S3, {"602", "660"})) ||
        (E >= 2025 && N6 == QLatin1String("242150") && S3 == QLatin1String("706")))
        x.EmendasUniao();
    // R15
    if (E >= 2023 && (((Em(N3, {"172", "242"}) || n1321) && !x.FonteEm("X3210R")) ||
                      (E >= 2024 && N6 == QLatin1String("172350") && S3 == QLatin1String("621")) ||
                      (N7 == QLatin1String("2421500") && S3 == QLatin1String("621")) ||
                      (Em(N7, {"1321020", "1321010"}) && S3 == QLatin1String("706")) ||
                      (N7 == QLatin1String("1321020") && S3 == QLatin1String("710")) ||
                      (Em(N7, {"1321020", "1321010"}) && S3 == QLatin1String("621"))))
        x.Grupo("EMENDA_ESTADO_RECEITA");
    // R16: the first case that holds
    if (S3 == QLatin1String("711") ||
        (Em(S3, {"500", "502"}) &&
         (N3 == QLatin1String("111") || x.Nat(2) == QLatin1String("95") ||
          Em(N6, {"171151", "171152", "172953", "172150", "172151", "172152", "132101"})))) {
        // Source 711 gets here whatever the nature, but 500 and 502 need one of the listed
        // natures.
        x.Codigos({"1001", "1002"});
    } else if (Em(N6, {"171961", "171962"}) && Em(S3, {"500", "502", "718"})) {
        if (Em(S3, {"500", "502"}))
            x.Codigos({"1001", "1002"});
        else
            x.Codigos({"1001"});
    } else if (S3 == QLatin1String("800") || x.FundoPrevidencia()) {
        // A pension fund with source 500 and nature 111 has already matched the first case and
        // misses this group, yet R20 below still gives it the other one. Moving this case up would
        // change that result.
        x.Grupo("PAR_CAPITALIZACAO");
    }
    // Nature 19229901 is in neither of the nature lists of R16, so 1002 is not offered twice.
    if (ms && E >= 2024 && S3 == QLatin1String("500") && N8 == QLatin1String("19229901")) // R17
        x.Codigos({"1002"});
    if (x.UF == QLatin1String("RN") && E >= 2025 && S3 == QLatin1String("500") &&
        N6 == QLatin1String("192299"))
        x.Codigos({"1002"});                        // R18
    if (E >= 2024 && Em(S3, {"500", "501", "880"})) // R19
        x.Codigos({"1010"});
    if (S3 == QLatin1String("801") || x.FundoPrevidencia()) // R20
        x.Grupo("PAR_REPARTICAO");
    // Holds for 2024 alone, unlike the neighbouring rules that stay open from their first
    // exercise.
    if (ms && E == 2024 && S3 == QLatin1String("660") && N4 == QLatin1String("1922")) // R21
        x.Codigos({"3110"});
}

// Expenses are judged by source and function; the revenue nature is not read. As with revenue,
// each rule that holds appends its entries in the order written.
void RegrasDespesa(TExecucao &x) {
    const int E = x.E;
    const QString &S3 = x.S3;
    RegrasPropagPrevidencia(x);                  // D1-D3
    if (E >= 2025 && S3 == QLatin1String("545")) // D4
        x.Codigos({"5001"});
    // The first two characters of the function choose the code: "12" gives 1001 and "10" gives
    // 1002. With another function these sources get nothing from this rule.
    if (Em(S3, {"500", "502"})) { // D5
        if (x.F2 == QLatin1String("12"))
            x.Codigos({"1001"});
        if (x.F2 == QLatin1String("10"))
            x.Codigos({"1002"});
    }
    if (S3 == QLatin1String("718") && x.F2 == QLatin1String("12")) // D6
        x.Codigos({"1001"});
    if (S3 == QLatin1String("711")) // D7
        x.Codigos({"1001", "1002"});
    if (Em(S3, {"540", "541", "542", "543"})) // D8
        x.Codigos({"1070"});
    if (E >= 2025 && S3 == QLatin1String("546")) // D9
        x.Codigos({"1070"});
    // Adds to D8 and D9 instead of replacing them, so in 2026 both 540 and 546 end up with 1070,
    // 1071 and 1072.
    if (E >= 2026 && Em(S3, {"540", "546"})) // D10
        x.Codigos({"1071", "1072"});
    if (E >= 2024 && Em(S3, {"500", "501", "880"})) // D11
        x.Codigos({"1010"});
    if (E >= 2024 && x.FonteEm("L3101D")) // D12
        x.Codigos({"3101"});
    if (E >= 2024 && x.FonteEm("L3201")) // D13
        x.Codigos({"3201"});
    if (E >= 2024 && x.FonteEm("L3202")) // D14
        x.Codigos({"3202"});
    // This test and the next are separate, so a pension fund with source 500, 501 or 502 gets both
    // groups, in this order.
    if (S3 == QLatin1String("800") || x.FundoPrevidencia()) // D15
        x.Grupo("PAR_CAPITALIZACAO");
    if (S3 == QLatin1String("801") || x.FundoPrevidencia()) // D16
        x.Grupo("PAR_REPARTICAO");
    // The list names the exclusions: a source absent from it is offered the Union amendments, in
    // any exercise that reaches these rules.
    if (!x.FonteEm("X3110D")) // D17
        x.EmendasUniao();
    if (E >= 2023 && !x.FonteEm("X3210D")) // D18
        x.Grupo("EMENDA_ESTADO");
}

// The variant that knows neither type, function nor nature, so the source and exercise decide,
// plus the entity type for pension funds. It is not a plain subset of the other rules: PROPAG
// starts in 2026 instead of 2025, and PREVIDENCIA is for 804 but not 802.
void RegrasSimples(TExecucao &x) {
    const int E = x.E;
    const QString &S3 = x.S3;
    if (E >= 2026 && S3 == QLatin1String("722")) // S-1
        x.Grupo("PROPAG");
    if (E >= 2025 && x.S2 == QLatin1String("80") && S3 != QLatin1String("804")) // S-2
        x.Codigos({"2211"});
    if (E >= 2025 && S3 == QLatin1String("804")) // S-3
        x.Grupo("PREVIDENCIA");
    if (E >= 2025 && S3 == QLatin1String("545")) // S-4
        x.Codigos({"5001"});
    if (E >= 2024 && Em(S3, {"500", "501", "880"})) // S-5
        x.Codigos({"1010"});
    if (E >= 2024 && x.FonteEm("L3101S")) // S-6
        x.Codigos({"3101"});
    if (E >= 2024 && x.FonteEm("L3201")) // S-7
        x.Codigos({"3201"});
    if (E >= 2024 && x.FonteEm("L3202")) // S-8
        x.Codigos({"3202"});
    // With no function to tell them apart, both codes are offered for these sources.
    if (Em(S3, {"500", "502", "711"})) // S-9
        x.Codigos({"1001", "1002"});
    if (S3 == QLatin1String("718")) // S-10
        x.Codigos({"1001"});
    if (Em(S3, {"540", "541", "542", "543"})) // S-11
        x.Codigos({"1070"});
    // Limited to 2025 because S-13 takes over afterwards: 546 gets 1070 in 2025, then 1071 and
    // 1072 without it in 2026. Source 540 keeps 1070 through S-11.
    if (E == 2025 && S3 == QLatin1String("546")) // S-12
        x.Codigos({"1070"});
    if (E >= 2026 && Em(S3, {"540", "546"})) // S-13
        x.Codigos({"1071", "1072"});
    if (S3 == QLatin1String("800") || x.FundoPrevidencia()) // S-14
        x.Grupo("CAPITALIZACAO_DEZ");
    if (S3 == QLatin1String("801") || x.FundoPrevidencia()) // S-15
        x.Grupo("REPARTICAO_DEZ");
    if (!x.FonteEm("X3110S")) // S-16
        x.EmendasUniao();
    if (E >= 2023 && !x.FonteEm("X3210S")) // S-17
        x.Grupo("EMENDA_ESTADO");
}

// Built on first call, so an adapter registered during another unit's static initialisation
// already finds the list ready.
std::vector<std::shared_ptr<IAdaptadorComplementoPCASP>> &Adaptadores() {
    static std::vector<std::shared_ptr<IAdaptadorComplementoPCASP>> lista;
    return lista;
}

EZuvError ErroLinha(const QString &linha) {
    return EZuvError(
        QStringLiteral("Tabela de complementos de fonte do PCASP inválida na linha \"%1\".").arg(linha));
}
} // namespace

// No value means there was no source and the target must be left alone; empty lists mean the rules
// ran and offered nothing. From 2022 a type other than "R" or "D" gives such empty lists, while
// earlier exercises ignore the type.
std::optional<TListasComplemento> ComplementosFonte(const TEntradaComplemento &e) {
    // Tested before the execution is built, so an empty source needs neither a valid exercise nor
    // the table.
    if (FonteVazia(e.Fonte))
        return std::nullopt;
    TExecucao x(e);
    if (x.E < 2022) {
        RegrasAnteriores(x);
        return x.l;
    }
    const bool receita = e.Tipo == QLatin1String("R"), despesa = e.Tipo == QLatin1String("D");
    // Comes before the rules so that this entry heads the list. An expense with source 722 does
    // not get it, but revenue does.
    if (receita || (despesa && x.S3 != QLatin1String("722")))
        x.NaoSeAplica();
    if (receita)
        RegrasReceita(x);
    else if (despesa)
        RegrasDespesa(x);
    return x.l;
}

std::optional<TListasComplemento> ComplementosFonteSimples(const TEntradaComplemento &e) {
    if (FonteVazia(e.Fonte))
        return std::nullopt;
    TExecucao x(e);
    // The old rules have no simple variant, so earlier exercises get empty lists, which still
    // reach the adapters.
    if (x.E < 2022)
        return x.l;
    x.NaoSeAplica();
    RegrasSimples(x);
    return x.l;
}

// Relies on the code filling the first four characters: a text starting "1070-" gives "1070", and
// one starting "0000-" gives "0". Ler checks that prefix for COMPLEMENTO lines but not for TEXTO
// lines, whose value is simply their first four characters.
QString ValorComplemento(const QString &texto) {
    const QString codigo = texto.left(4);
    return codigo == QLatin1String("0000") ? QStringLiteral("0") : codigo;
}

// Adapters are compared by pointer: the same object is kept once, but two objects of one class
// both stay. The list shares their ownership, and the order of registration is the order in which
// they are tried.
void RegistrarAdaptadorComplementoPCASP(const std::shared_ptr<IAdaptadorComplementoPCASP> &adaptador) {
    auto &lista = Adaptadores();
    if (std::find(lista.begin(), lista.end(), adaptador) == lista.end())
        lista.push_back(adaptador);
}

void CarregarAlvoComplemento(const TAlvoComplementoPCASP &alvo, const TListasComplemento &listas,
                             TOperacaoComplemento op) {
    // A string list takes the values without the texts, replacing its content, and only for a
    // complete load; a simple one leaves it unchanged. A null pointer is ignored.
    if (auto *const *lista = std::get_if<QStringList *>(&alvo)) {
        if (*lista && op == TOperacaoComplemento::Completa) {
            (*lista)->clear();
            (*lista)->append(listas.Valores);
        }
        return;
    }
    // The first adapter that answers true ends the search. If none does, nothing is loaded and the
    // caller is not told.
    if (auto *const *objeto = std::get_if<QObject *>(&alvo); objeto && *objeto)
        for (const auto &a : Adaptadores())
            if (a->Carregar(*objeto, listas, op))
                return;
}

// Raising here stops the whole run, so a rule that names a code missing from the table is not
// passed over silently. Keys from TEXTO lines are not found here; they serve groups alone.
QString TDadosComplementos::Texto(const QString &codigo) const {
    const auto i = Complementos.constFind(codigo);
    if (i == Complementos.cend())
        throw EZuvError(QStringLiteral("Complemento de fonte %1 sem texto.").arg(codigo));
    return i.value();
}

// Works in two passes: texts are collected first and groups and source lists resolved afterwards,
// so a group may stand above its texts in the data.
TDadosComplementos TDadosComplementos::Ler(const QString &texto) {
    TDadosComplementos d;
    QHash<QString, QString> textos; // the table's codes and the other entries, by key
    QList<QStringList> grupos, fontes;
    for (QString linha : texto.split(QLatin1Char('\n'))) {
        // A text runs to the end of its line, trailing blanks included.
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (linha.trimmed().isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linha.split(QLatin1Char(';'));
        if (c.size() < 3)
            throw ErroLinha(linha);
        const QString resto = linha.section(QLatin1Char(';'), 2); // the text may hold ';'
        if (c[0] == QLatin1String("COMPLEMENTO") || c[0] == QLatin1String("TEXTO")) {
            // Keys are unique across both kinds of line. A COMPLEMENTO text must also repeat its
            // code and a hyphen, so key 1070 needs a text starting "1070-".
            if (textos.contains(c[1]) ||
                (c[0] == QLatin1String("COMPLEMENTO") && !resto.startsWith(c[1] + QLatin1Char('-'))))
                throw ErroLinha(linha);
            textos.insert(c[1], resto);
            if (c[0] == QLatin1String("COMPLEMENTO"))
                d.Complementos.insert(c[1], resto);
        } else if (c[0] == QLatin1String("GRUPO")) {
            grupos << QStringList{c[1], resto};
        } else if (c[0] == QLatin1String("FONTES")) {
            fontes << QStringList{c[1], resto};
        } else {
            throw ErroLinha(linha);
        }
    }
    for (const QStringList &g : grupos) {
        QStringList itens;
        for (const QString &chave : g[1].split(QLatin1Char(','))) {
            // Keys are matched as written, so a blank after a comma makes a different key and
            // raises. The error quotes the line without its leading keyword.
            if (!textos.contains(chave))
                throw ErroLinha(g.join(QLatin1Char(';')));
            itens << textos.value(chave);
        }
        // A repeated group name replaces the earlier group, whereas a repeated text key raises.
        d.Grupos.insert(g[0], itens);
    }
    for (const QStringList &f : fontes) {
        QStringList lista;
        // Items apply from left to right. If A holds 500, 501 and 502, then "@A,-501,600" gives
        // 500, 502 and 600; a removal placed before the item it names has no effect on it.
        for (const QString &item : f[1].split(QLatin1Char(','))) {
            if (item.startsWith(QLatin1Char('@'))) {
                // Looks among the lists already finished, so a list must stand below those it
                // refers to and cannot refer to itself.
                if (!d.Fontes.contains(item.mid(1)))
                    throw ErroLinha(f.join(QLatin1Char(';')));
                lista << d.Fontes.value(item.mid(1));
            } else if (item.startsWith(QLatin1Char('-'))) {
                lista.removeAll(item.mid(1));
            } else if (item.size() == 3 && !ApenasDigitos(item).isEmpty() && ApenasDigitos(item) == item) {
                // Three digits, the width of the S3 value that FonteEm looks up.
                lista << item;
            } else {
                throw ErroLinha(f.join(QLatin1Char(';')));
            }
        }
        d.Fontes.insert(f[0], lista);
    }
    return d;
}

// Executions hold a reference to this object, so it has to live, unchanged, for the whole run.
const TDadosComplementos &TDadosComplementos::Padrao() {
    static const TDadosComplementos dados =
        Ler(TextoTabelaPCASP(QStringLiteral("ComplementosFonte.txt"),
                             QStringLiteral("Tabela de complementos de fonte do PCASP não encontrada.")));
    return dados;
}

} // namespace pcasp

namespace {
// Runs one operation: an empty source leaves the component as it is; any failure on the way answers
// false, keeping whatever was already loaded.
bool Preencher(const TAlvoComplementoPCASP &componente, pcasp::TOperacaoComplemento op,
               const std::function<std::optional<pcasp::TListasComplemento>()> &regras) {
    try {
        const auto listas = regras();
        if (!listas)
            return false;
        pcasp::CarregarAlvoComplemento(componente, *listas, op);
        // False does not prove the component was left alone: it may have been loaded with just the
        // "0000" entry, which does not count as found.
        return listas->Resultado;
    } catch (...) {
        return false;
    }
}
} // namespace

bool TPCASP::PreencherComplementoFonte(const TAlvoComplementoPCASP &componente, const QString &fonte,
                                       const QString &tipo, const QString &funcao,
                                       const QString &naturezaReceita, int tipoEntidade) {
    // The rules run inside Preencher, so a bad exercise or an unreadable table is caught there. It
    // calls the lambda before returning, which keeps the captured references valid.
    return Preencher(componente, pcasp::TOperacaoComplemento::Completa, [&] {
        return pcasp::ComplementosFonte(
            {FExercicio, FEstado, fonte, tipo, funcao, naturezaReceita, tipoEntidade});
    });
}

bool TPCASP::PreencherComplementoFonteSimples(const TAlvoComplementoPCASP &componente, const QString &fonte,
                                              int tipoEntidade) {
    return Preencher(componente, pcasp::TOperacaoComplemento::Simples, [&] {
        // The three empty fields are type, function and nature, which the simple rules do not
        // read. The values go by position, so they must follow the field order of
        // TEntradaComplemento.
        return pcasp::ComplementosFonteSimples({FExercicio, FEstado, fonte, {}, {}, {}, tipoEntidade});
    });
}
