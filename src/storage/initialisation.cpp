#include "storage/initialisation.h"

#include "foundation/core/metainfo.h"
#include "network/initialisation.h"
#include "storage/basefile/commandes.h"
#include "storage/displayed/exceptiongestionfichieradistance.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/errors/resultatsbase.h"
#include "storage/units/netxi.h"

namespace zv {

void InitialiserStockage() {
    InitialiserReseau();
    DeclarerMetaInfoClasse(EExceptionNet::Classe());
    DeclarerMetaInfoClasse(EExceptionAbandonUtilisateur::Classe());
    DeclarerMetaInfoClasse(EExceptionDeserializationNetDonnee::Classe());
    DeclarerMetaInfoClasse(EExceptionSerializationNetDonnee::Classe());
    DeclarerMetaInfoClasse(EExceptionLectureStream::Classe());
    DeclarerMetaInfoClasse(EExceptionLectureFichier::Classe());
    DeclarerMetaInfoClasse(EExceptionFormatFichierInconnu::Classe());
    DeclarerMetaInfoClasse(EExceptionFichierManquant::Classe());
    DeclarerMetaInfoClasse(EExceptionLectureCommandesSurConversion::Classe());
    DeclarerMetaInfoClasse(EExceptionEcritureFichier::Classe());
    DeclarerMetaInfoClasse(EExceptionEcritureFichierPhysique::Classe());
    DeclarerMetaInfoClasse(EExceptionEcritureDisqueNonPret::Classe());
    DeclarerMetaInfoClasse(EExceptionEcritureCommande::Classe());
    DeclarerMetaInfoClasse(EExceptionSerialisationArticle::Classe());
    DeclarerMetaInfoClasse(EExceptionDeserialisationArticle::Classe());
    DeclarerMetaInfoClasse(EExceptionVerrouillageFichier::Classe());
    DeclarerMetaInfoClasse(EExceptionControlePostLecture::Classe());
    DeclarerMetaInfoClasse(EExceptionControlePreEcriture::Classe());
    DeclarerMetaInfoClasse(EExceptionAbandonLecture::Classe());
    DeclarerMetaInfoClasse(EExceptionAbandonLectureVersionUlterieure::Classe());
    DeclarerMetaInfoClasse(EExceptionAbandonPourRecuperationBackup::Classe());
    DeclarerMetaInfoClasse(EExceptionArretServeurNecessaire::Classe());
    DeclarerMetaInfoClasse(EExceptionGestionFichierADistance::Classe());
    DeclarerMetaInfoClasse(EExceptionGFADDemandeEnregistrerSous::Classe());
    DeclarerMetaInfoClasse(TResultatBase::Classe());
    DeclarerMetaInfoClasse(TResultatBaseOperationTable::Classe());
    DeclarerMetaInfoClasse(TResultatBaseArticleInexistant::Classe());
    DeclarerMetaInfoClasse(TResultatBaseInfosIndex::Classe());
    DeclarerMetaInfoClasse(TResultatBaseCreationImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseModificationImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseSuppressionImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseArticleParDefaut::Classe());
    DeclarerMetaInfoClasse(TResultatBaseAnnulationTraitementAvecErreur::Classe());
    DeclarerMetaInfoClasse(TResultatBaseAnnulationTraitementSansErreur::Classe());
    DeclarerMetaInfoClasse(TResultatBaseDroitsInsuffisants::Classe());
    DeclarerMetaInfoClasse(TResultatBaseSuppressionElementImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseModificationElementImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseModificationElementParDefautImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatLettreOriginaleInexistante::Classe());
    DeclarerMetaInfoClasse(TResultatRepertoireLettresOriginalesInexistant::Classe());
    DeclarerMetaInfoClasse(TResultatBaseLoginDejaUtilise::Classe());
    DeclarerMetaInfoClasse(TResultatErreurFichierPhoto::Classe());
    DeclarerMetaInfoClasse(TResultatBaseSuppressionTableauPartielle::Classe());
    DeclarerMetaInfoClasse(TResultatBaseModificationTableauPartielle::Classe());
    DeclarerMetaInfoClasse(TResultatBaseCreationTableauPartielle::Classe());
    DeclarerMetaInfoClasse(TCommandeModification::Classe());
    DeclarerMetaInfoClasse(TCommandeModificationArticle::Classe());
    DeclarerMetaInfoClasse(TCommandeModificationArticleElementaire::Classe());
    DeclarerMetaInfoClasse(TCommandeSuppressionArticlesBatch::Classe());
    DeclarerMetaInfoClasse(TCommandeModificationParametreBase::Classe());
    DeclarerMetaInfoClasse(TCommandeNotification::Classe());
    DeclarerMetaInfoClasse(TErreurAbandonLectureArticle::Classe());
}

} // namespace zv
