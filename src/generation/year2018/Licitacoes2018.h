#pragma once
// The 2018 procurement files with records (later exercises write them as the trailer alone): the
// decree (DMR), the opening of the biddings (ABL), their responsible persons (RPL), habilitation (HBL),
// judgement (JGL), homologation (HML), opinions (PRL), the price-registry adhesions (ARP) and the
// waivers (DSI), all over the biddings homologated in the month.
#include <QString>
#include <utility>

class TDMArqs_2018;
class TDmArqsBase;

void RegistraEscritores2018Licitacoes(TDMArqs_2018 &g);

// ---- writers, each given the two-digit month
void GeraMensalDMR(TDmArqsBase &g, const QString &mes);
void GeraMensalABL(TDmArqsBase &g, const QString &mes);
void GeraMensalRPL(TDmArqsBase &g, const QString &mes);
void GeraMensalHBL(TDmArqsBase &g, const QString &mes);
void GeraMensalJGL(TDmArqsBase &g, const QString &mes);
void GeraMensalHML(TDmArqsBase &g, const QString &mes);
void GeraMensalPRL(TDmArqsBase &g, const QString &mes);
void GeraMensalARP(TDmArqsBase &g, const QString &mes);
void GeraMensalDSI(TDmArqsBase &g, const QString &mes);

// ---- the court's codes of the procurement files
// Modality of the bidding (ABL): "1" invitation, "2" price survey, "3" competition, "4" contest,
// "5" auction, "6" electronic auction, "7" public sale, "0" any other.
QString CodigoModalidadeLicitacao2018(const QString &modlic);
// Judging criterion (ABL, from CADLIC.DISCR7, compared without regard to case as the column's
// collation does): "1" lowest price, "2" best technique, "3" technique and price, "4" discount,
// addition or highest price, "0" any other.
QString TipoLicitacao2018(const QString &criterio);
// Execution regime of works (ABL, from the first item's TIPOEXECUCAO): "5" direct, "1" global price,
// "2" unit price, "4" task, "3" integral, "0" any other.
QString RegimeExecucaoObras2018(const QString &tipoExecucao);
// Participant's document: kind "2" (CODTIP '01'), "1" ('02') or "3" (foreign), and its number
// (INSMF for the first two kinds, the foreign document otherwise).
std::pair<QString, QString> DocumentoParticipante2018(const QString &codtip, const QString &insmf,
                                                      const QString &documentoEstrangeiro);
// Role of a commission member (RPL): "1" auctioneer, "2" member (and any other), "3" president,
// "4" secretary, "5" designated servant, "6" auction leader.
QString CodigoAtribuicao2018(const QString &cargo);
// Nature of a member's post (RPL): "1" effective, "2" temporary, "3" commission, "5" political, "6" other.
QString NaturezaCargo2018(const QString &cargoTipo);
// A partner's participation (HBL): "1" when its post reads as the number 1 ("1", "01"), else "2" (also
// for a post that is no number at all).
QString TipoParticipacaoSocio2018(const QString &cargoSocio);
// Kind of an opinion (PRL) from its PARECER: 'T' "1", 'E' "2", 'J' "3", 'O' "4", anything else "1".
QString TipoParecer2018(const QString &parecer);
// Modality of the adhered bidding (ARP): "1" competition, "2" auction, "0" any other.
QString ModalidadeAdesao2018(const QString &modlic);
// Kind of a process without bidding (DSI), from the modality and the public-call flag (empty as 'N'):
// "1" waiver, "2" non-requirement, "3" non-requirement by public call, "4" waiver by public call,
// "0" any other combination.
QString TipoProcessoDispensa2018(const QString &modlic, const QString &chamadaPublica);
// The same kind as an SQL expression over the modality and public-call columns named, so that the
// database can group by it.
QString SqlTipoProcessoDispensa2018(const QString &modlic, const QString &chamadaPublica);
