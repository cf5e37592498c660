#include "model/resources/netlibelles.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "model/resources/servicesressource.h"
#include "records/database/basexi.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"
#include "stored/tables/declarationnetxi.h"

#include <cstring>

namespace zv {

namespace netlibelles {

uint32_t IdentResource(const TypeNetLibelleClasse& A) { return A.IdentClasse; }
uint32_t IdentResource(const TypeNetLibelleSalle& A) { return A.IdentSalle; }

TXiRessource* XiRessourceDe(TBaseXi* ABaseXi) {
    return ABaseXi ? static_cast<TXiRessource*>(ABaseXi->GetTableFromType(&TXiRessource::Classe())) : nullptr;
}

} // namespace netlibelles

template <class TNet>
void TNetLibelleRessource<TNet>::LireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>&) {
    TStream* flux = AFormateur.GetFlux();
    uint8_t entete[8];
    if (flux->Read(entete, 8) != 8)
        throw EExceptionLectureStream(Format(QStringLiteral("%s : Erreur lecture entête"), {this->GetNom()}));
    int32_t nombre;
    std::memcpy(&nombre, entete + 4, 4);
    if (nombre < 0 || int64_t(nombre) * 4 > flux->GetSize() - flux->GetPosition())
        throw EExceptionLectureStream(Format(QStringLiteral("%s : Erreur lecture entête"), {this->GetNom()}));
    FNombreLignes = nombre;
}

template <class TNet>
void TNetLibelleRessource<TNet>::LireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) {
    const QString titre = Format(QStringLiteral("LireDonnee %s : Erreur chargement"), {this->GetNom()});
    TStream* flux = AFormateur.GetFlux();
    TNet stocke;
    for (int32_t ligne = 0; ligne < FNombreLignes; ++ligne) {
        uint32_t canary = 0;
        if (flux->Read(&canary, 4) != 4 || (canary != cCanaryArticle && canary != cCanaryArticleNonEcrit))
            throw EExceptionLectureFichier(
                Format(QStringLiteral("%s - Canary article non vérifié (décalage ?)"), {this->GetNom()}));
        if (canary == cCanaryArticleNonEcrit)
            continue;
        try {
            this->LireArticleStocke(AFormateur, &stocke);
        } catch (const EStreamError&) {
            throw EExceptionLectureFichier(
                Format(QStringLiteral("%s - Canary article non vérifié (décalage ?)"), {this->GetNom()}));
        }
        Ref<IErreur> erreur;
        TNet copie;
        NetVersArticle(stocke, copie, false, erreur);
        if (erreur && !erreur.template As<IAbandonLectureArticle>())
            AjouterErreur(erreur.get(), AErreur, titre);
    }
}

template <class TNet>
void TNetLibelleRessource<TNet>::NetVersArticle(const TNet& AArticleNet, TNet&, bool, Ref<IErreur>& AErreur) {
    if (!AArticleNet.NomComplet.isEmpty()) {
        TXiRessource* xi = netlibelles::XiRessourceDe(this->BaseXi());
        const uint32_t numero =
            IdentVersNumero(xi, netlibelles::IdentResource(AArticleNet), true, nullptr, AErreur);
        if (numero != 0) {
            try {
                ModifierLibelleLongRessource(xi, numero, AArticleNet.NomComplet);
            } catch (const Exception&) {
            }
        }
    }
    // The conversion error, if any, is reported; otherwise the row goes without a word.
    if (AErreur)
        return;
    // The abandon is never shown: the label is now a field of the resource.
    AErreur = Creer<TErreurAbandonLectureArticle>(true);
}

template class TNetLibelleRessource<TypeNetLibelleClasse>;
template class TNetLibelleRessource<TypeNetLibelleSalle>;

void InstancierNetLibellesRessources(TNetBase* ABase) {
    if (!(ABase->VersionFichier() < TypeVersion::Create({11, 0, 0})))
        return;
    ABase->EnregistrerNetDonnee(
        FabriqueNetXi<TNetLibelleClasse>(ABase, {}, QStringLiteral("LIBELLECLASSE"), nullptr));
    ABase->EnregistrerNetDonnee(FabriqueNetXi<TNetLibelleSalle>(ABase, {}, QStringLiteral("LIBELLESALLE"), nullptr));
}

} // namespace zv
