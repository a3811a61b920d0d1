// Legal-basis texts of direct procurement (dispensation and non-competitive procurement), and the
// modality and legal-basis codes of a commitment derived from its procurement data.
#include "generation/writers/DmArqsEscritores.h"
#include "generation/writers/MensalComum.h"

#include <QRegularExpression>

namespace {

struct TFundamento {
    const char *codigo;
    const char *codigoCurto; // the one-digit form of codes 1 to 8
    bool prefixo;            // alíneas of art. 74, III: the common prefix comes first
    const char *texto;
};

// The texts are kept character for character (typographic dashes and trailing blanks included): the
// record field trims them.
constexpr const char *kPrefixo74 =
    "Art. 74, III (resumo) – Contratação de serviço técnico intelectual com profissional ou empresa "
    "especializada, vedada a publicidade e divulgação.";

constexpr TFundamento kFundamentos[] = {
    {"01", "1", false,
     "I- Para obras e serviços de engenharia de valor até 10% (dez por cento) do limite previsto na alínea "
     "\"a\", do inciso I do artigo 23 da Lei nº 8.666/93, desde que não se refiram a parcelas de uma mesma "
     "obra ou serviço ou ainda para obras e serviços da mesma natureza e no mesmo local que possam ser "
     "realizadas conjunta e concomitantemente"},
    {"02", "2", false,
     "II - para outros serviços e compras de valor até 10% (dez por cento) do limite previsto na alínea "
     "\"a\", do inciso II do artigo 23 da Lei nº 8.666/93 e para alienações, nos casos previstos na Lei nº "
     "8.666/93, desde que não se refiram a parcelas de um mesmo serviço, compra ou alienação de maior vulto "
     "que possa ser realizada de uma só vez"},
    {"03", "3", false, "III - nos casos de guerra ou grave perturbação da ordem"},
    {"04", "4", false,
     "IV - nos casos de emergência ou de calamidade pública, quando caracterizada urgência de atendimento de "
     "situação que possa ocasionar prejuízo ou comprometer a segurança de pessoas, obras, serviços, "
     "equipamentos e outros bens, públicos ou particulares, e somente para os bens necessários ao "
     "atendimento da situação emergencial ou calamitosa e para as parcelas de obras e serviços que possam "
     "ser concluídas no prazo máximo de 180 (cento e oitenta) dias consecutivos e ininterruptos, contados da "
     "ocorrência da emergência ou calamidade, vedada a prorrogação dos respectivos contratos"},
    {"05", "5", false,
     "V - quando não acudirem interessados à licitação anterior e esta, justificadamente, não puder ser "
     "repetida sem prejuízo para a Administração, mantidas, neste caso, todas as condições preestabelecidas"},
    {"07", "7", false,
     "VII - quando as propostas apresentadas consignarem preços manifestamente superiores aos praticados no "
     "mercado nacional, ou forem incompatíveis com os fixados pelos órgãos oficiais competentes, casos em "
     "que, observado o parágrafo único do art. 48 da Lei nº 8666/93 e, persistindo a situação, será admitida "
     "a adjudicação direta dos bens ou serviços, por valor não superior ao constante do registro de preços, "
     "ou dos serviços"},
    {"08", "8", false,
     "VIII - para a aquisição, por pessoa jurídica de direito público interno, de bens produzidos ou "
     "serviços prestados por órgão ou entidade que integre a Administração Pública e que tenha sido criado "
     "para esse fim específico em data anterior à vigência desta Lei, desde que o preço contratado seja "
     "compatível com o praticado no mercado"},
    {"10", nullptr, false,
     "X - para a compra ou locação de imóvel destinado ao atendimento das finalidades precípuas da "
     "administração, cujas necessidades de instalação e localização condicionem a sua escolha, desde que o "
     "preço seja compatível com o valor de mercado, segundo avaliação prévia"},
    {"11", nullptr, false,
     "XI - na contratação de remanescente de obra, serviço ou fornecimento, em conseqüência de rescisão "
     "contratual, desde que atendida a ordem de classificação da licitação anterior e aceitas as mesmas "
     "condições oferecidas pelo licitante vencedor, inclusive quanto ao preço, devidamente corrigido"},
    {"12", nullptr, false,
     "XII - nas compras de hortifrutigranjeiros, pão e outros gêneros perecíveis, no tempo necessário para a "
     "realização dos processos licitatórios correspondentes, realizadas diretamente com base no preço do "
     "dia"},
    {"14", nullptr, false,
     "XIV - para a aquisição de bens ou serviços nos termos de acordo internacional específico aprovado pelo "
     "Congresso Nacional, quando as condições ofertadas forem manifestamente vantajosas para o Poder "
     "Público"},
    {"15", nullptr, false,
     "XV - para a aquisição ou restauração de obras de arte e objetos históricos, de autenticidade "
     "certificada, desde que compatíveis ou inerentes às finalidades do órgão ou entidade"},
    {"16", nullptr, false,
     "XVI - para a impressão dos diários oficiais, de formulários padronizados de uso da administração, e de "
     "edições técnicas oficiais, bem como para prestação de serviços de informática a pessoa jurídica de "
     "direito público interno, por órgãos ou entidades que integrem a Administração Pública, criados para "
     "esse fim específico"},
    {"17", nullptr, false,
     "XVII - para a aquisição de componentes ou peças de origem nacional ou estrangeira, necessários à "
     "manutenção de equipamentos durante o período de garantia técnica, junto ao fornecedor original desses "
     "equipamentos, quando tal condição de exclusividade for indispensável para a vigência da garantia"},
    {"18", nullptr, false,
     "XVIII - nas compras ou contratações de serviços para o abastecimento de navios, embarcações, unidades "
     "aéreas ou tropas e seus meios de deslocamento quando em estada eventual de curta duração em portos, "
     "aeroportos ou localidades diferentes de suas sedes, por motivo de movimentação operacional ou de "
     "adestramento, quando a exiguidade dos prazos legais puder comprometer a normalidade e os propósitos "
     "das operações e desde que seu valor não exceda ao limite previsto na alínea \"a\" do incico II do art. "
     "23 da Lei nº 8.666/93"},
    {"20", nullptr, false,
     "XX - na contratação de associação de portadores de deficiência física, sem fins lucrativos e de "
     "comprovada idoneidade, por órgãos ou entidades da Admininistração Pública, para a prestação de "
     "serviços ou fornecimento de mão-de-obra, desde que o preço contratado seja compatível com o praticado "
     "no mercado "},
    {"21", nullptr, false,
     "XXI - para a aquisição de bens e insumos destinados exclusivamente à pesquisa científica e tecnológica "
     "com recursos concedidos pela Capes, pela Finep, pelo CNPq ou por outras instituições de fomento a "
     "pesquisa credenciadas pelo CNPq para esse fim específico "},
    {"22", nullptr, false,
     "XXII - na contratação de fornecimento ou suprimento de energia elétrica e gás natural com "
     "concessionário, permissionário ou autorizado, segundo as normas da legislação específica "},
    {"23", nullptr, false,
     "XXIII - na contratação realizada por empresa pública ou sociedade de economia mista com suas "
     "subsidiárias e controladas, para a aquisição ou alienação de bens, prestação ou obtenção de serviços, "
     "desde que o preço contratado seja compatível com o praticado no mercado"},
    {"24", nullptr, false,
     "XXIV - para a celebração de contratos de prestação de serviços com as organizações sociais, "
     "qualificadas no âmbito das respectivas esferas de governo, para atividades contempladas no contrato de "
     "gestão"},
    {"25", nullptr, false,
     "XXV - na contratação realizada por Instituição Científica e Tecnológica - ICT ou por agência de "
     "fomento para a transferência de tecnologia e para o licenciamento de direito de uso ou de exploração "
     "de criação protegida"},
    {"26", nullptr, false,
     "XXVI – na celebração de contrato de programa com ente da Federação ou com entidade de sua "
     "administração indireta, para a prestação de serviços públicos de forma associada nos termos do "
     "autorizado em contrato de consórcio público ou em convênio de cooperação"},
    {"27", nullptr, false,
     "XXVII - na contratação da coleta, processamento e comercialização de resíduos sólidos urbanos "
     "recicláveis ou reutilizáveis, em áreas com sistema de coleta seletiva de lixo, efetuados por "
     "associações ou cooperativas formadas exclusivamente por pessoas físicas de baixa renda reconhecidas "
     "pelo poder público como catadores de materiais recicláveis, com o uso de equipamentos compatíveis com "
     "as normas técnicas, ambientais e de saúde pública"},
    {"30", nullptr, false,
     "XXX - na contratação de instituição ou organização, pública ou privada, com ou sem fins lucrativos, "
     "para a prestação de serviços de assistência técnica e extensão rural no âmbito do Programa Nacional de "
     "Assistência Técnica e Extensão Rural na Agricultura Familiar e na Reforma Agrária, instituído por lei "
     "federal"},
    {"31", nullptr, false,
     "XXXI - nas contratações visando ao cumprimento do disposto nos arts. 3o, 4o, 5o e 20 da Lei no 10.973, "
     "de 2 de dezembro de 2004, observados os princípios gerais de contratação dela constantes"},
    {"71", nullptr, false,
     "I - para aquisição de materiais, equipamentos, ou gêneros que só possam ser fornecidos por produtor, "
     "empresa ou representante comercial exclusivo, vedada a preferência de marca, devendo a comprovação de "
     "exclusividade ser feita através de atestado fornecido pelo órgão de registro do comércio do local em "
     "que se realizaria a licitação ou a obra ou o serviço, pelo Sindicato, Federação ou Confederação "
     "Patronal, ou, ainda, pelas entidades equivalentes"},
    {"72", nullptr, false,
     "II - para a contratação de serviços técnicos enumerados no art. 13 da lei nº 8.666/93, de natureza "
     "singular, com profissionais ou empresas de notória especialização, vedada a inexigibilidade para "
     "serviços de publicidade e divulgação"},
    {"73", nullptr, false,
     "III - para contratação de profissional de qualquer setor artístico, diretamente ou através de "
     "empresário exclusivo, desde que consagrado pela crítica especializada ou pela opinião pública"},
    {"79", nullptr, false,
     "Caput - Quando houver inviabilidade de competição, exceto nos casos previstos nos incisos I, II e III "
     "do artigo nº 25 da Lei nº 8.666/93"},
    {"300", nullptr, false,
     "I - aquisição de materiais, de equipamentos ou de gêneros ou contratação de serviços que só possam ser "
     "fornecidos por produtor, empresa ou representante comercial exclusivos"},
    {"301", nullptr, false,
     "II - contratação de profissional do setor artístico, diretamente ou por meio de empresário exclusivo, "
     "desde que consagrado pela crítica especializada ou pela opinião pública"},
    {"302", nullptr, true, "  a) estudos técnicos, planejamentos, projetos básicos ou projetos executivos;"},
    {"303", nullptr, true, "  b) pareceres, perícias e avaliações em geral;"},
    {"304", nullptr, true,
     "  c) assessorias ou consultorias técnicas e auditorias financeiras ou tributárias;"},
    {"305", nullptr, true, "  d) fiscalização, supervisão ou gerenciamento de obras ou serviços;"},
    {"306", nullptr, true, "  e) patrocínio ou defesa de causas judiciais ou administrativas;"},
    {"307", nullptr, true, "  f) treinamento e aperfeiçoamento de pessoal;"},
    {"308", nullptr, true, "  g) restauração de obras de arte e de bens de valor histórico;"},
    {"309", nullptr, true,
     "  h) controles de qualidade e tecnológico, análises, testes e ensaios de campo e laboratoriais, "
     "instrumentação e monitoramento de parâmetros específicos de obras e do meio ambiente e demais serviços "
     "de engenharia que se enquadrem no disposto neste inciso."},
    {"310", nullptr, false, "IV - objetos que devam ou possam ser contratados por meio de credenciamento"},
    {"311", nullptr, false,
     "V - aquisição ou locação de imóvel cujas características de instalações e de localização tornem "
     "necessária sua escolha"},
};

} // namespace

QString TextoFundamentoLegal(const QString &Codigo) {
    return TextoFundamentoLegal(Codigo, true);
}

QString TextoFundamentoLegal(const QString &Codigo, bool leiNova) {
    return TextoFundamentoLegal(Codigo, leiNova, true);
}

QString TextoFundamentoLegal(const QString &Codigo, bool leiNova, bool codigoCurto) {
    for (const TFundamento &f : kFundamentos) {
        // the codes of the newer law are those of three digits
        if (!leiNova && qstrlen(f.codigo) > 2)
            continue;
        if (Codigo == QLatin1String(f.codigo) || (codigoCurto && f.codigoCurto && Codigo == QLatin1String(f.codigoCurto)))
            return f.prefixo ? QString::fromUtf8(kPrefixo74) + QString::fromUtf8(f.texto)
                             : QString::fromUtf8(f.texto);
    }
    return QString();
}

QString TDmArqsEscritores::TextoFundamentoLegal(const QString &Codigo) {
    return ::TextoFundamentoLegal(Codigo);
}

QString ModalidadeLicitacao(const QString &tpem, const QString &licit, const QString &descModLei,
                            const QString &obra) {
    return ModalidadeLicitacao(tpem, licit, descModLei, obra, true);
}

QString ModalidadeLicitacao(const QString &tpem, const QString &licit, const QString &descModLei,
                            const QString &obra, bool modalidadeAdiantamento) {
    return ModalidadeLicitacao(tpem, licit, descModLei, obra, modalidadeAdiantamento, false);
}

QString ModalidadeLicitacao(const QString &tpem, const QString &licit, const QString &descModLei,
                            const QString &obra, bool modalidadeAdiantamento, bool leilaoPregaoPorExtenso) {
    if (modalidadeAdiantamento && tpem.trimmed() == u"AD")
        return QStringLiteral("15");
    if (licit.toUpper().contains(QLatin1String("OUTRO")))
        return QStringLiteral("00");
    const QString t = (descModLei.isNull() ? licit : descModLei).toUpper();
    const bool comObra = obra.trimmed() == u"S";
    if (t.contains(QLatin1String("CONVITE")))
        return comObra ? QStringLiteral("04") : QStringLiteral("03");
    if (t.contains(QLatin1String("TOMADA")))
        return comObra ? QStringLiteral("06") : QStringLiteral("05");
    if (t.contains(QLatin1String("CONCORR")))
        return comObra ? QStringLiteral("08") : QStringLiteral("07");
    // LIKE '%LEIL_O%' and '%PREG_O%': one character of any kind at the underscore
    static const QRegularExpression leilao(QStringLiteral("LEIL.O"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pregao(QStringLiteral("PREG.O"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // by extenso: the auction and the trading session only as the words are written, with or without
    // their tilde
    auto nomeia = [&t, leilaoPregaoPorExtenso](const QRegularExpression &padrao, const char *comTil,
                                               const char *semTil) {
        return leilaoPregaoPorExtenso
                   ? t.contains(QString::fromUtf8(comTil)) || t.contains(QLatin1String(semTil))
                   : padrao.match(t).hasMatch();
    };
    if (nomeia(leilao, "LEILÃO", "LEILAO"))
        return QStringLiteral("09");
    if (t.contains(QLatin1String("DISPENSA")))
        return QStringLiteral("10");
    if (t.contains(QLatin1String("INEXIG")))
        return QStringLiteral("11");
    if (t.contains(QLatin1String("CONCURSO")))
        return QStringLiteral("12");
    if (nomeia(pregao, "PREGÃO", "PREGAO"))
        return QStringLiteral("13");
    return QString();
}

namespace {

struct TInciso {
    const char *romano;
    int codigo;
};
// Incisos of the dispensation article; XVI is 16 (its own text), not the 15 of XV.
constexpr TInciso kIncisosDispensa[] = {
    {"I", 1},      {"II", 2},     {"III", 3},   {"IV", 4},     {"V", 5},     {"VII", 7},
    {"VIII", 8},   {"X", 10},     {"XI", 11},   {"XIV", 14},   {"XVI", 16},  {"XVII", 17},
    {"XVIII", 18}, {"XXI", 21},   {"XXII", 22}, {"XXIII", 23}, {"XXIV", 24}, {"XXV", 25},
    {"XXVI", 26},  {"XXVII", 27}, {"XXX", 30},  {"XXXI", 31}};
constexpr TInciso kIncisosInexigibilidade[] = {{"I", 71}, {"II", 72}, {"III", 73}};

// The listed numeral named after "inciso " in the text; when several match, the longest wins
// ("inciso III" contains "inciso I" too).
template <std::size_t N> int CodigoInciso(const QString &texto, const TInciso (&incisos)[N]) {
    int codigo = 0;
    qsizetype maior = 0;
    for (const TInciso &i : incisos) {
        const QString alvo = QStringLiteral("inciso ") + QLatin1String(i.romano);
        if (texto.contains(alvo) && alvo.size() > maior) {
            maior = alvo.size();
            codigo = i.codigo;
        }
    }
    return codigo;
}

// The code of the first listed numeral, in the list's order, that the text names whole after
// "inciso " (capitals only): "inciso II" names II and not I, and a text naming an unlisted numeral as
// well ("inciso XII c/c inciso II") still names II; none gives 0.
template <std::size_t N> int CodigoNumeralInteiro(const QString &texto, const TInciso (&incisos)[N]) {
    const QLatin1String palavra("inciso ");
    for (const TInciso &inc : incisos) {
        const QString alvo = palavra + QLatin1String(inc.romano);
        for (qsizetype i = texto.indexOf(alvo); i >= 0; i = texto.indexOf(alvo, i + 1)) {
            const qsizetype fim = i + alvo.size();
            if (fim >= texto.size() || !QStringView(u"IVXLCDM").contains(texto[fim]))
                return inc.codigo;
        }
    }
    return 0;
}

} // namespace

QString CodigoFundamentoLegal(const QString &tipoFundmt, const QString &descModLei,
                              const QString &artigoInciso, bool numeralInteiro, bool inexigivelPeloNumeral) {
    const bool dispensa = descModLei.contains(QLatin1String("DISPENSA"));
    const bool inexigivel = descModLei.contains(QLatin1String("INEXIG"));
    if ((dispensa || inexigivel) && !tipoFundmt.isNull())
        return tipoFundmt;
    int codigo = 0;
    if (numeralInteiro) {
        if (dispensa)
            codigo = CodigoNumeralInteiro(artigoInciso, kIncisosDispensa);
        else if (inexigivel && inexigivelPeloNumeral) {
            codigo = CodigoNumeralInteiro(artigoInciso, kIncisosInexigibilidade);
            if (codigo == 0 && artigoInciso.contains(QLatin1String("caput")))
                codigo = 79;
        } else if (inexigivel)
            codigo = artigoInciso.endsWith(QLatin1String("inciso I"))      ? 71
                     : artigoInciso.endsWith(QLatin1String("inciso II"))   ? 72
                     : artigoInciso.contains(QLatin1String("inciso III")) ? 73
                     : artigoInciso.contains(QLatin1String("caput"))      ? 79
                                                                          : 0;
    } else if (dispensa)
        codigo = CodigoInciso(artigoInciso, kIncisosDispensa);
    else if (inexigivel) {
        codigo = CodigoInciso(artigoInciso, kIncisosInexigibilidade);
        if (codigo == 0 && artigoInciso.contains(QLatin1String("caput")))
            codigo = 79;
    }
    return QString::number(codigo);
}
