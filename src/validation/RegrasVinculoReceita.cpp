// Revenue-to-source link rules, the link groups of the older "MG" system and the OCA lists.
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"
#include "validation/RegrasCadastro.h"

namespace {

// One row gives a set of link-group numbers the same source group. The initializer lists do not
// own their elements; they live as long as the table, so rows belong in a static table like the
// one below.
struct TGrupoAntigo {
    std::initializer_list<std::pair<int, int>> faixas; // inclusive ranges of link-group numbers
    const char *grupo;                                 // "" where the group has no source
};

// Every number from 0 to 93 not named here has the group "40".
const TGrupoAntigo kGruposAntigos[] = {
    {{{0, 0}, {70, 70}}, "00"},
    {{{1, 1}}, "20"},
    {{{2, 2}}, "10"},
    {{{6, 6}}, "23"},
    {{{7, 7}, {13, 13}, {20, 20}, {74, 75}, {89, 89}}, "25"},
    {{{12, 12}, {79, 80}, {88, 88}}, "14"},
    {{{18, 19}, {66, 67}}, "21"},
    {{{21, 21}, {32, 32}, {48, 54}, {59, 59}}, "11"},
    {{{22, 22}, {71, 73}}, "24"},
    {{{23, 23}, {76, 78}}, "13"},
    {{{29, 29}}, "30"},
    {{{42, 42}}, "32"},
    {{{43, 47}}, "22"},
    {{{55, 55}}, "12"},
    {{{56, 56}}, "31"},
    {{{9, 11}, {14, 15}, {25, 28}, {37, 41}}, ""},
};

// Turns an old link-group number into its source group, for exercises up to 2022. The ranges share
// no number, so row order does not matter. 77 falls in 76 to 78 and gives "13", 10 gives "", and
// 90 is in no range and gives "40".
QString GrupoAntigo(int exercicio, const QString &vingrupo) {
    if (exercicio > 2022 || vingrupo.trimmed().isEmpty())
        return {};
    const int n = StrToInt(vingrupo);
    // Without this test a number outside 0 to 93 would reach the last line and be given "40".
    if (n < 0 || n > 93)
        return {};
    for (const TGrupoAntigo &g : kGruposAntigos)
        for (const auto &[de, ate] : g.faixas)
            if (n >= de && n <= ate)
                return QString::fromLatin1(g.grupo);
    return QStringLiteral("40");
}

// One row offers its entries when the function matches and the sub-function is in the list.
// Several rows may match the same pair, which is why the search does not stop at the first.
struct TEntradaOCA {
    const char *funcao;
    std::initializer_list<const char *> subfuncoes; // empty: any sub-function
    std::initializer_list<const char *> entradas;
};

const TEntradaOCA kAreasOCA[] = {
    {"04", {}, {"1.10 - Atividades Administrativas"}},
    {"08", {"243"}, {"3.2 - Exploração Sexual", "3.3 - Trabalho Infantil"}},
    {"08", {"243", "244", "234"}, {"3.4 - Assistência Social"}},
    {"08", {"845"}, {"3.5 - Transferência de Renda às Famílias"}},
    {"08", {"571", "572", "573"}, {"3.6 - Pesquisas"}},
    {"10", {"301", "302", "306"}, {"1.1 - Combate à Mortalidade na Infância e Materna"}},
    {"10", {"301", "302", "306"}, {"1.2 - Promoção da Saúde"}},
    {"10", {"301", "302", "306"}, {"1.3 - Desnutrição"}},
    {"10", {"303"}, {"1.6 - Suporte Profilático/Terapêutico"}},
    {"10", {"302", "303"}, {"1.7 - Combate a Doenças e Agravos"}},
    {"10", {"304", "305"}, {"1.8 - Combate ao HIV/AIDS"}},
    {"10", {"304", "571", "572", "573"}, {"1.9 - Pesquisas"}},
    {"12", {"365", "243"}, {"2.1 - Educação Infantil"}},
    {"12", {"361"}, {"2.2 - Ensino Fundamental"}},
    {"12", {"362"}, {"2.3 - Ensino Médio"}},
    {"12", {"366"}, {"2.4 - Alfabetização de Jovens e Adultos"}},
    {"12", {"363", "367"}, {"2.6 - Ações de Impossível Desagregação"}},
    {"12", {"306", "845"}, {"2.7 - Alimentação Escolar"}},
    {"12", {"361", "362"}, {"2.8 - Combate a Evasão Escolar"}},
    {"12", {"361", "362", "785"}, {"2.9 - Material Didático e Transporte Escolar"}},
    {"12", {"128"}, {"2.10 - Capacitação e Qualificação de Professores"}},
    {"12", {"571", "572", "573"}, {"2.13 - Pesquisas"}},
    {"13", {"392"}, {"2.11 - Difusão Cultural"}},
    {"14", {"421", "422", "243", "846"}, {"3.1 - Sistema de Garantias de Direitos"}},
    {"14", {"571", "572", "573"}, {"3.6 - Pesquisas"}},
    {"16", {"481", "482"}, {"1.5 - Habitação"}},
    {"17", {"511", "512"}, {"1.4 - Saneamento"}},
    {"27", {}, {"2.12 - Desporto e Lazer"}},
};

// The area is the bare code, such as "2.1", so it pairs with what the area list gives in its "V"
// form and not with the "D" text.
struct TSubAreaOCA {
    const char *area;
    std::initializer_list<const char *> entradas;
};

const TSubAreaOCA kSubAreasOCA[] = {
    {"1.4",
     {"1.4.1 - Abastecimento de Água", "1.4.2 - Esgotamento Sanitário", "1.4.3 - Coleta de Lixo",
      "1.4.4 - Saneamento"}},
    {"2.1", {"2.1.1 - Creche", "2.1.2 - Educação Pré-Escolar"}},
    {"2.2", {"2.2.1 - Ensino Fundamental", "2.2.2 - FUNDEF"}},
    {"3.1",
     {"3.1.1 - Defesa dos Direitos das Crianças e Adolescentes",
      "3.1.2 - Criança/Adolescente em Conflito com a Lei", "3.1.3 - Conselhos Tutelares"}},
    {"3.3",
     {"3.3.1 - Erradicação do Trabalho Infantil", "3.3.2 - Qualificação e Capacitação Profissional",
      "3.3.3 - Educação Profissional"}},
    {"3.4",
     {"3.4.1 - Assistência à Criança e ao Adolescente", "3.4.2 - Assistência Comunitária",
      "3.4.3 - Geração de Renda"}},
};

// The entry in the form asked: "D" whole, "V" the code before " - ".
void Adicionar(QStringList &lista, const char *entrada, const QString &tp) {
    // The separator includes its spaces, so "2.1.2 - Educação Pré-Escolar" gives "2.1.2" and the
    // inner hyphen cuts nothing. A form other than "D" or "V" adds nothing.
    const QString texto = QString::fromUtf8(entrada);
    if (tp == QLatin1String("D"))
        lista << texto;
    else if (tp == QLatin1String("V"))
        lista << texto.section(QStringLiteral(" - "), 0, 0);
}

} // namespace

QString TRegrasCadastro::RetornaFongrupo_TORVIMMG(const QString &VINGRUPO) const {
    if (VINGRUPO.trimmed().isEmpty())
        return {};
    return GrupoAntigo(Exercicio(), VINGRUPO);
}

// The use identifier is the first digit of the group: link group 13 has group "25" and gives "2".
// An empty group stays empty.
QString TRegrasCadastro::RetornaFoniduso_TORVIMMG(const QString &VINGRUPO) const {
    return RetornaFongrupo_TORVIMMG(VINGRUPO).left(1);
}

// Gives the leading digits of a revenue code by which links are looked up, after punctuation is
// dropped. Codes starting with 9, but not with 999, keep more digits. In GO "9.1.7.1.8.01.2.0"
// becomes "917180120" and is cut to "91718012". A code shorter than the cut comes back whole.
// Special entities in MG and the other states get an empty prefix.
QString TRegrasCadastro::PrefixoVinculoReceita(const QString &Codre) const {
    const QString digitos = SomenteNumeros(Codre);
    const bool nove = digitos.startsWith(QLatin1Char('9')) && !digitos.startsWith(QLatin1String("999"));
    if (Uf("MG") && !Verifica_EntidadeEspecial())
        return digitos.left(nove ? 10 : 8);
    if (Uf("GO"))
        return digitos.left(nove ? 8 : 7);
    return {};
}

// Picks the FRG and FRC lines out of "name=value" filters, for GO alone, keeping their order and
// any repeats.
QList<QPair<QString, QString>> TRegrasCadastro::FiltrosVinculoReceita(const QStringList &Filtros) const {
    QList<QPair<QString, QString>> r;
    if (!Uf("GO"))
        return r;
    for (const QString &linha : Filtros) {
        // The split is at the first equals sign, so a value may hold others. The name must match
        // exactly, and the value is passed on with its spaces.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (igual < 0)
            continue;
        const QString nome = linha.left(igual);
        const QString valor = linha.mid(igual + 1);
        if (valor.trimmed().isEmpty())
            continue;
        if (nome == QLatin1String("FRG") || nome == QLatin1String("FRC"))
            r.append({nome, valor});
    }
    return r;
}

// The MG limit agrees with GrupoAntigo, which gives no group after 2022; change the two together.
bool TRegrasCadastro::UtilizaVinculoReceitaFonte() const {
    if (Uf("MG"))
        return !Verifica_EntidadeEspecial() && Exercicio() < 2023;
    if (Uf("GO"))
        return Exercicio() < 2024;
    return false;
}

bool TRegrasCadastro::FonteNaLista(const QString &Lista, const QString &Fonte) {
    // A blank list sets no restriction, so any source passes.
    if (Lista.trimmed().isEmpty())
        return true;
    const QString fonte = Fonte.trimmed();
    // Each piece is a prefix: the list "15, 2.6" accepts "1500" through "15" and "2600" through
    // "26". The source itself is only trimmed, so one written with dots is compared with them.
    for (const QString &peca : Lista.split(QLatin1Char(',')))
        if (fonte.startsWith(SomenteNumeros(peca.trimmed())))
            return true;
    return false;
}

// Builds the SQL form of a prefix list. For the column A.FONTE and the list "15, 2.6" it gives "
// AND ((A.FONTE LIKE '15%') OR (A.FONTE LIKE '26%')) ". It opens with AND, so the query needs a
// condition before it. CampoSQL is put in as given and must be a column name.
QString TRegrasCadastro::FiltroDaLista(const QString &CampoSQL, const QString &Lista) {
    // Only digits reach the fragment, so the quoted patterns need no escaping.
    QString r;
    for (const QString &peca : Lista.split(QLatin1Char(','))) {
        const QString digitos = SomenteNumeros(peca.trimmed());
        // Without this a piece with no digits would become LIKE '%' and let nearly everything
        // through. If no piece has digits the fragment is empty.
        if (digitos.isEmpty())
            continue;
        r += r.isEmpty() ? QStringLiteral(" AND (") : QStringLiteral(" OR ");
        r += QStringLiteral("(") + CampoSQL + QStringLiteral(" LIKE '") + digitos + QStringLiteral("%')");
    }
    if (!r.isEmpty())
        r += QStringLiteral(") ");
    return r;
}

QStringList TRegrasCadastro::CarregaComboarea_OCA(const QString &Funcao, const QString &SubFuncao,
                                                  const QString &Tp) {
    QStringList r;
    // The sub-function is required even for functions "04" and "27", whose rows accept any.
    if (Funcao.trimmed().isEmpty() || SubFuncao.trimmed().isEmpty())
        return r;
    for (const TEntradaOCA &e : kAreasOCA) {
        if (Funcao != QLatin1String(e.funcao))
            continue;
        // An empty sub-function list matches at once. Function "10" with "302" matches four rows
        // and gives 1.1, 1.2, 1.3 and 1.7, in table order.
        bool casa = e.subfuncoes.size() == 0;
        for (const char *s : e.subfuncoes)
            casa = casa || SubFuncao == QLatin1String(s);
        if (!casa)
            continue;
        for (const char *entrada : e.entradas)
            Adicionar(r, entrada, Tp);
    }
    return r;
}

// An area without a row in the table, such as "1.5", gives an empty list.
QStringList TRegrasCadastro::CarregaComboSubArea_OCA(const QString &Area, const QString &Tp) {
    QStringList r;
    if (Area.trimmed().isEmpty())
        return r;
    for (const TSubAreaOCA &a : kSubAreasOCA)
        if (Area == QLatin1String(a.area))
            for (const char *entrada : a.entradas)
                Adicionar(r, entrada, Tp);
    return r;
}
