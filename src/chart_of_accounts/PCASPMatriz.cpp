/*
 * Builds the SQL pieces (select list, joins, group list) that add complementary information to a
 * query, from a table in a text file. The file is parsed and checked once, on first use, into maps
 * keyed by exercise band and account kind. A request turns its exercise into a band, builds the
 * joins first, and then returns them or assembles the columns listed for that kind. The FONRO
 * requests use the same assembly with bands of their own and no revenue context.
 */
#include "chart_of_accounts/PCASPMatriz.h"

#include "chart_of_accounts/PCASPRecursos.h"
#include "chart_of_accounts/TPCASP.h"
#include "platform/ValueText.h"

namespace pcasp {
namespace {
const QString kPosterior = QStringLiteral("POSTERIOR");
const QString kReceita = QStringLiteral("RECEITA");

EZuvError ErroLinhaMatriz(const QString &linha) {
    return EZuvError(
        QStringLiteral("Tabela de informações complementares do PCASP inválida na linha \"%1\".").arg(linha));
}

// Reads a comma-separated list of whole numbers. An empty text splits into one empty entry, which
// fails the conversion, so the result has at least one number; the callers that take first() rely
// on this.
QList<int> Inteiros(const QString &lista, const QString &linha) {
    QList<int> r;
    for (const QString &s : lista.split(QLatin1Char(','))) {
        bool ok = false;
        r << s.toInt(&ok);
        if (!ok)
            throw ErroLinhaMatriz(linha);
    }
    return r;
}

// The exercise is compared as text, so one that is not a number also lands in the last band
// instead of raising.
QString Banda(const QString &exercicio) {
    if (exercicio == QLatin1String("2018") || exercicio == QLatin1String("2019"))
        return exercicio;
    if (exercicio == QLatin1String("2020") || exercicio == QLatin1String("2021"))
        return QStringLiteral("2020_2021");
    return kPosterior; // also the exercises before 2018
}

// The lookup code of the entity's revenue code at the context's level, or "" when no line fits.
QString CodigoBusca(const TDadosMatriz &d, const QString &banda, const TContextoMatriz &c) {
    // The first line that fits wins, so the order of the ESCOLHA lines in the data file matters: a
    // state-specific line must come before a general one for the same band and level. A line whose
    // field is neither UF nor UF_RECEITA applies to any state.
    for (const TDadosMatriz::TEscolha &e : d.Escolhas) {
        if (!e.Bandas.contains(banda) || e.Nivel != c.NivelReceita)
            continue;
        if (e.Campo == QLatin1String("UF") && c.Estado != e.Estado)
            continue;
        if (e.Campo == QLatin1String("UF_RECEITA") && c.UFReceita != e.Estado)
            continue;
        const auto &ramos = d.Casos.value(e.Caso);
        // A case with a single branch needs no CASE: its code is returned as it stands. With a
        // branch X giving a and a branch * giving b, the result is "CASE WHEN (condition of X)
        // THEN a ELSE b END". Branches keep file order, so * has to be the last one for the SQL to
        // be valid.
        if (ramos.size() == 1)
            return ramos.first().second;
        QString r = QStringLiteral("CASE");
        for (const auto &[ramo, codigo] : ramos) {
            if (ramo == QLatin1String("*"))
                r += QStringLiteral(" ELSE ") + codigo;
            else
                r += QStringLiteral(" WHEN ") + d.Ramos.value(ramo) + QStringLiteral(" THEN ") + codigo;
        }
        return r + QStringLiteral(" END");
    }
    return {};
}

// The join fragment; false when kind 6 has no revenue joins at the context's level.
bool MontarJuncoes(const TDadosMatriz &d, const QString &banda, const QStringList &nomes,
                   const TContextoMatriz *c, QString &saida) {
    auto escrever = [&](const QString &texto) { saida += QLatin1Char(' ') + texto + QLatin1Char(' '); };
    for (const QString &nome : nomes) {
        if (nome != kReceita) {
            escrever(d.Juncao.value(nome));
            continue;
        }
        // Without a context, as in the FONRO requests, a kind that lists RECEITA is refused. The
        // output may already hold earlier joins at this point, so callers must discard it on
        // false.
        if (!c || !d.Niveis.contains(c->NivelReceita))
            return false;
        const QString codigo = CodigoBusca(d, banda, *c);
        if (codigo.isEmpty())
            return false;
        const auto &[alias, seguintes] = d.Niveis.value(c->NivelReceita);
        QString busca = d.Juncao.value(QStringLiteral("BUSCA"));
        busca.replace(QLatin1String("{CODIGO}"), codigo);
        for (const QString &f : d.Filtros.value(banda))
            busca += QLatin1Char(' ') + f;
        // The alias goes in last because the lookup code and the filters just added may contain
        // {T} themselves; replacing it earlier would leave the marker in the SQL.
        busca.replace(QLatin1String("{T}"), alias);
        escrever(busca);
        for (const QString &s : seguintes)
            escrever(d.Juncao.value(s));
    }
    return true;
}

TFragmentoPCASP Montar(const QString &banda, int tipo, const QString &modo, const TContextoMatriz *c) {
    const bool selecao = modo == QLatin1String("S"), juncao = modo == QLatin1String("L"),
               agrupamento = modo == QLatin1String("G");
    if (!selecao && !juncao && !agrupamento)
        return {};
    // Kind 0 is a valid request that adds nothing, so it yields an empty string, unlike the
    // default result given for an unknown mode or kind.
    if (tipo == 0)
        return QString();
    const TDadosMatriz &d = TDadosMatriz::Padrao();
    const QMap<int, QStringList> itensBanda = d.Itens.value(banda);
    if (!itensBanda.contains(tipo))
        return {};
    // A query the join fragment cannot serve is refused in every piece, so that a caller never gets a
    // select list reading aliases that its joins do not provide.
    QString juncoes;
    if (!MontarJuncoes(d, banda, d.Juncoes.value(banda).value(tipo), c, juncoes))
        return {};
    if (juncao)
        return juncoes;
    const auto &expressoes = d.Expressoes[banda];
    QStringList partes;
    for (const QString &nome : itensBanda.value(tipo)) {
        const TDadosMatriz::TExpressao &e = expressoes[nome];
        if (selecao) {
            // The select piece ends with a comma and the group piece opens with one, since the
            // caller's own columns follow the first and precede the second. DC0 is never grouped,
            // and in the POSTERIOR band neither is any name starting with DC; the FONRO bands
            // leave out DC0 alone.
            partes << e.Selecao;
        } else if (nome != QLatin1String("DC0") &&
                   !(banda == kPosterior && nome.startsWith(QLatin1String("DC")))) {
            partes << e.Agrupamento;
        }
    }
    if (selecao)
        return QLatin1Char(' ') + partes.join(QStringLiteral(", ")) + QStringLiteral(", ");
    return QStringLiteral(" ,") + partes.join(QStringLiteral(", ")) + QLatin1Char(' ');
}
} // namespace

TFragmentoPCASP InformacoesComplementares(const TContextoMatriz &contexto, int tipo, const QString &modo) {
    return Montar(Banda(contexto.Exercicio), tipo, modo, &contexto);
}

TFragmentoPCASP InformacoesComplementaresFONRO(const QString &exercicio, int tipo, const QString &modo) {
    // An exercise that is not a number raises here. Years up to 2021 get the default result, 2022
    // to 2024 use F2022, and 2025 onwards F2025.
    const int ano = StrToInt(exercicio);
    if (ano < 2022)
        return {};
    // Mode A returns the column names of the kind, which are the same for both bands.
    if (modo == QLatin1String("A")) {
        const auto &colunas = TDadosMatriz::Padrao().Colunas;
        return colunas.contains(tipo) ? TFragmentoPCASP(colunas.value(tipo)) : TFragmentoPCASP();
    }
    return Montar(ano >= 2025 ? QStringLiteral("F2025") : QStringLiteral("F2022"), tipo, modo, nullptr);
}

TDadosMatriz TDadosMatriz::Ler(const QString &texto) {
    TDadosMatriz d;
    for (const QString &bruta : texto.split(QLatin1Char('\n'))) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linha.split(QLatin1Char(';'));
        const QString &tipo = c[0];
        // Each branch checks its field count before indexing. An empty last field still counts, so
        // a NIVEL line ending in a semicolon is accepted and means no further joins.
        auto exigir = [&](bool ok) {
            if (!ok)
                throw ErroLinhaMatriz(linha);
        };
        if (tipo == QLatin1String("EXPR")) {
            exigir(c.size() == 5 || c.size() == 6);
            // The fifth field is the expression and the fourth its alias: alias A and expression
            // T.X select as "T.X A" and group by "T.X", unless a sixth field gives another
            // grouping text.
            const TExpressao e{c[4] + QLatin1Char(' ') + c[3], c.size() == 6 ? c[5] : c[4]};
            for (const QString &b : c[1].split(QLatin1Char(',')))
                d.Expressoes[b].insert(c[2], e);
        } else if (tipo == QLatin1String("ITENS") || tipo == QLatin1String("JUNCOES")) {
            exigir(c.size() == 4);
            auto &tabela = tipo == QLatin1String("ITENS") ? d.Itens : d.Juncoes;
            // The line fills every pairing of its bands and kinds: two bands and kinds 1,2 make
            // four entries. A later line for the same pair replaces the earlier one, whereas
            // FILTRO, CASO and ESCOLHA lines accumulate.
            for (const QString &b : c[1].split(QLatin1Char(',')))
                for (int k : Inteiros(c[2], linha))
                    tabela[b].insert(k, c[3].split(QLatin1Char(',')));
        } else if (tipo == QLatin1String("COLUNAS")) {
            exigir(c.size() == 3);
            d.Colunas.insert(Inteiros(c[1], linha).first(), c[2].split(QLatin1Char(',')));
        } else if (tipo == QLatin1String("JUNCAO") || tipo == QLatin1String("RAMO")) {
            exigir(c.size() == 3);
            (tipo == QLatin1String("JUNCAO") ? d.Juncao : d.Ramos).insert(c[1], c[2]);
        } else if (tipo == QLatin1String("NIVEL")) {
            exigir(c.size() == 4);
            d.Niveis.insert(Inteiros(c[1], linha).first(),
                            {c[2], c[3].isEmpty() ? QStringList() : c[3].split(QLatin1Char(','))});
        } else if (tipo == QLatin1String("FILTRO")) {
            exigir(c.size() == 3);
            for (const QString &b : c[1].split(QLatin1Char(',')))
                d.Filtros[b] << c[2];
        } else if (tipo == QLatin1String("CASO")) {
            exigir(c.size() == 4);
            d.Casos[c[1]].append({c[2], c[3]});
        } else if (tipo == QLatin1String("ESCOLHA")) {
            exigir(c.size() == 6);
            d.Escolhas.append(
                {c[1].split(QLatin1Char(',')), Inteiros(c[2], linha).first(), c[3], c[4], c[5]});
        } else {
            throw ErroLinhaMatriz(linha);
        }
    }
    // Every name must resolve, so that a typing slip in the file fails at once rather than leaving a
    // hole in a fragment.
    auto falta = [](const QString &o) {
        return EZuvError(
            QStringLiteral("Tabela de informações complementares do PCASP: \"%1\" não definido.").arg(o));
    };
    // The checks wait until all lines are read, so definitions may come in any order in the file.
    // Expressions are looked up within the item's own band; joins are shared by all bands.
    for (auto b = d.Itens.cbegin(); b != d.Itens.cend(); ++b)
        for (const QStringList &nomes : b.value())
            for (const QString &n : nomes)
                if (!d.Expressoes.value(b.key()).contains(n))
                    throw falta(b.key() + QLatin1Char('/') + n);
    for (const auto &kinds : d.Juncoes)
        for (const QStringList &nomes : kinds)
            for (const QString &n : nomes)
                if (n != kReceita && !d.Juncao.contains(n))
                    throw falta(n);
    for (const auto &[alias, seguintes] : d.Niveis)
        for (const QString &n : seguintes)
            if (!d.Juncao.contains(n))
                throw falta(n);
    for (const auto &ramos : d.Casos)
        for (const auto &[ramo, codigo] : ramos)
            if (ramo != QLatin1String("*") && !d.Ramos.contains(ramo))
                throw falta(ramo);
    for (const TEscolha &e : d.Escolhas)
        if (!d.Casos.contains(e.Caso))
            throw falta(e.Caso);
    // The code asks for BUSCA by name, so no check of the lists above would notice its absence.
    if (!d.Juncao.contains(QStringLiteral("BUSCA")))
        throw falta(QStringLiteral("BUSCA"));
    return d;
}

const TDadosMatriz &TDadosMatriz::Padrao() {
    // If reading or parsing raises, the static stays uninitialised and the next call tries again.
    static const TDadosMatriz dados = Ler(
        TextoTabelaPCASP(QStringLiteral("InformacoesComplementares.txt"),
                         QStringLiteral("Tabela de informações complementares do PCASP não encontrada.")));
    return dados;
}

} // namespace pcasp

// For other kinds the level keeps its initial value, so listing RECEITA among their joins in the
// data file would also require setting the level here.
TFragmentoPCASP TPCASP::SQLInformacoesComplementares(int tipoContaCorrente, const QString &modo) {
    pcasp::TContextoMatriz c{FExercicio, FEstado, F_UF_RECEITA};
    if (tipoContaCorrente == 6) // only kind 6's joins depend on the level
        c.NivelReceita = NivelDetalheReceita();
    return pcasp::InformacoesComplementares(c, tipoContaCorrente, modo);
}

TFragmentoPCASP TPCASP::SQLInformacoesComplementaresFONRO(int tipoContaCorrente, const QString &modo) {
    return pcasp::InformacoesComplementaresFONRO(FExercicio, tipoContaCorrente, modo);
}
