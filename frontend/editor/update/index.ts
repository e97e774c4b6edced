export { UpdateCard } from './UpdateCard';
export { percentOf, startUpdateChecks, useUpdateChecks, useUpdateStore, type UpdateInfo, type UpdatePhase } from './updateStore';
