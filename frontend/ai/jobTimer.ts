// The editor's one poll timer of generation jobs: arming it again cancels a pending poll.
let pending: ReturnType<typeof setTimeout> | null = null;

export function armJobPoll(run: () => void, delayMs: number): void {
  stopJobPoll();
  pending = setTimeout(() => {
    pending = null;
    run();
  }, delayMs);
}

export function stopJobPoll(): void {
  if (pending !== null) clearTimeout(pending);
  pending = null;
}
