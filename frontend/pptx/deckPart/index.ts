export {
  DECK_PART_FORMAT,
  DECK_PART_NAMESPACE,
  DECK_PART_VERSION,
  base64ToBytes,
  bytesToBase64,
  decodeDeckPartText,
  encodeDeckPart,
  parseDeckPart,
  serializeDeckPart,
  type DeckPartPayload,
} from './payload';
export {
  editFingerprint,
  fingerprintMatches,
  isFingerprintedPart,
  mediaDigest,
  slideFingerprint,
  type FingerprintBounds,
} from './fingerprint';
export { Sha256 } from './sha256';
export { EXTRA_MEDIA_FOLDER, hasDefaultFor, newDatastoreGuid, writeDeckPart } from './write';
