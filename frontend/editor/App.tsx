export function App() {
  return (
    <main className="flex h-screen items-center justify-center bg-neutral-50 text-neutral-800">
      <h1 className="text-2xl font-semibold" data-testid="app-title">Tessaron Slides</h1>
    </main>
  );
}
