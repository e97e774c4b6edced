export {
  allAttrsOf,
  attrOf,
  carriedMarks,
  carry,
  childrenOf,
  peekChild,
  peekDescendants,
  textOf,
  uncarry,
  type CarriedMarks,
  childNamed,
  childrenNamed,
  decodeXmlEntities,
  descendantsNamed,
  firstDescendantNamed,
  MAX_XML_DEPTH,
  MAX_XML_ELEMENTS,
  nodeAtPath,
  parseXml,
  parseXmlCounted,
  plainTextOf,
  type XmlNode,
} from './xml';
export { partFolder, relationshipFrom, relationshipById, relationshipOfKind, relsPathOf, resolvePartTarget, type PackageRelationship } from './paths';
export { PackageReader } from './reader';
export { InflateBudget, inflateEntry, loadPackage, streamEntry, utf8Text } from './boundedZip';
export { PackageReadError, unreadableReason, type UnreadableReason } from './unreadable';
export { PackageLimitError, packageLimits, scanCentralDirectory, type PackageLimits } from './zipLimits';
